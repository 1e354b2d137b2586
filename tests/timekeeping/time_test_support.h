#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/wall_clock.h"

// Sets (or, with nullptr, clears) an environment variable until destroyed; TZ changes are
// applied with tzset().
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const char* value) const;
  std::string name_;
  std::optional<std::string> saved_;
};

// Every game-log line written while alive, from any thread.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::string> Lines() const;

 private:
  struct Shared {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  int id_;
};

// "127.0.0.1:PORT" of a loopback port nobody listens on: queries there are refused at once.
std::string ClosedPortEntry();
std::string JoinEntries(const std::vector<std::string>& entries);
// "YYYY-MM-DD HH:MM:SS.mmm"
std::string Text(const engine::LocalDateTime& t);
engine::LocalDateTime Local(int year, int month, int day, int hour, int minute, int second,
                            int millisecond = 0);

// A quiet, reproducible setting: the main thread bound, en-US texts, TZ=UTC, the device
// clock simulated at 2024-03-19 07:49:04.500 local time, an empty store, the log captured,
// and a closed loopback port as the only time server until UseServers().
// Waits for stray queries on tear-down so none reaches the next test.
class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void UseServers(const std::vector<std::string>& entries);

  std::unique_ptr<LogCapture> log;

 private:
  std::vector<std::unique_ptr<ScopedEnv>> env_;
};
