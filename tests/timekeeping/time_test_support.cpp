/*
 * Gives the time tests a controlled world and puts the old one back afterwards. TimeTest stacks
 * environment overrides, simulates the clock, empties the store and captures the log; the free
 * functions make server entries and printable times. Environment, clock, store and log are shared
 * by the whole process, so tear-down order matters.
 */
#include "timekeeping/time_test_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/prefs/prefs_store.h"
#include "timekeeping/query_threads.h"

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  // Copied at once, because setenv may invalidate the pointer from getenv. A variable that was
  // unset leaves saved_ empty, and the destructor then clears it again.
  if (const char* old = std::getenv(name)) saved_ = old;
  Apply(value);
}

ScopedEnv::~ScopedEnv() { Apply(saved_ ? saved_->c_str() : nullptr); }

void ScopedEnv::Apply(const char* value) const {
  if (value) {
    setenv(name_.c_str(), value, 1);
  } else {
    unsetenv(name_.c_str());
  }
  if (name_ == "TZ") tzset();
}

// The listener holds its own reference to the shared lines, so a call still running on another
// thread as the capture goes away finds its mutex and vector alive.
LogCapture::LogCapture()
    : id_(engine::Log::AddListener([shared = shared_](const std::string& line) {
        std::lock_guard lock(shared->mutex);
        shared->lines.push_back(line);
      })) {}

LogCapture::~LogCapture() { engine::Log::RemoveListener(id_); }

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->lines;
}

std::string ClosedPortEntry() {
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0 lets the system choose a free port, getsockname reads which one, and closing the socket
  // leaves it without a listener.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

std::string JoinEntries(const std::vector<std::string>& entries) {
  std::string joined;
  for (const auto& entry : entries) joined += (joined.empty() ? "" : ",") + entry;
  return joined;
}

std::string Text(const engine::LocalDateTime& t) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.millisecond);
  return text;
}

engine::LocalDateTime Local(int year, int month, int day, int hour, int minute, int second,
                            int millisecond) {
  return {year, month, day, hour, minute, second, millisecond};
}

void TimeTest::SetUp() {
  engine::MainThread::Bind();
  env_.push_back(std::make_unique<ScopedEnv>("LC_ALL", "C"));
  env_.push_back(std::make_unique<ScopedEnv>("TZ", "UTC"));
  // Never the public defaults: a pool asked by mistake meets a closed loopback port.
  env_.push_back(std::make_unique<ScopedEnv>("HOVERBIRDS_NTP_SERVERS", ClosedPortEntry().c_str()));
  // FromLocal depends on the zone, so this must come after the TZ override.
  engine::WallClock::UseSimulated(engine::FromLocal(Local(2024, 3, 19, 7, 49, 4, 500)));
  engine::Prefs::DeleteAll();
  engine::Log::SetQuiet(true);
  log = std::make_unique<LogCapture>();
}

// Query threads finish first and the main-thread queue is drained next, while the log capture and
// simulated clock still exist. Overrides are undone last to first: each saved the value set by the
// one before it, so another order could leave a test's server list behind.
void TimeTest::TearDown() {
  QueryThreads::WaitIdle();
  engine::MainThread::Drain();
  log.reset();
  engine::Log::SetQuiet(false);
  engine::Prefs::DeleteAll();
  engine::WallClock::UseSystem();
  while (!env_.empty()) env_.pop_back();
}

void TimeTest::UseServers(const std::vector<std::string>& entries) {
  env_.push_back(
      std::make_unique<ScopedEnv>("HOVERBIRDS_NTP_SERVERS", JoinEntries(entries).c_str()));
}
