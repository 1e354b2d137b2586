#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "mediation/local_sdk.h"

// Placements of the test configuration.
inline const std::string kRewarded = "b000000000000a";
inline const std::string kInterstitial = "b000000000000b";
inline const std::string kBanner = "b000000000000c";
inline const std::string kNative = "b000000000000d";
inline const std::string kUnknown = "b00000000000ff";  // well formed, not configured
inline const std::string kAppId = "a0123456789abc";
inline const std::string kAppKey = "0123456789abcdef0123456789abcdef";

// A source that always fills (or never), answering after exactly LATENCY seconds.
mediation::AdSource Source(const std::string& name, double ecpm, bool bidding, double fillRate,
                           double latency = 0.5);
// Every placement sells through one waterfall source (eCPM 10, 0.5 s); videos last 15 s, cached
// ads expire after 100 s, retries start at 2 s and stop growing at 10 s, banners refresh
// every 30 s.
mediation::AdConfig TestConfig();

// One event as a handler heard it.
struct Heard {
  std::string name;  // "onAdLoad" ...
  mediation::AdEvent event;
  int frame = 0;  // the test's frame counter at the time
  std::thread::id thread;
};

// An SDK whose every event of every facility is heard and kept; it is advanced in frames of
// 0.1 s.
class SdkHarness {
 public:
  explicit SdkHarness(mediation::AdConfig config = TestConfig(), std::uint64_t seed = 1);
  // A new SDK in place of the old one, as at the application's next start; heard so far stays.
  void Restart(mediation::AdConfig config = TestConfig(), std::uint64_t seed = 1);
  // Runs frames until SECONDS of real time have passed.
  void Advance(double seconds);
  std::vector<Heard> heard() const;
  std::vector<std::string> Names() const;  // the names heard, in order
  void Clear();
  double now() const { return frame_ * 0.1; }

  std::unique_ptr<mediation::LocalSdk> sdk;

 private:
  void ListenToAll();
  void Listen(mediation::AdEventSource& source, const std::string& name);
  mutable std::mutex mutex_;
  std::vector<Heard> heard_;
  int frame_ = 0;
  std::vector<mediation::Subscription> subscriptions_;  // ended before the SDK goes
};

class SdkTest : public ::testing::Test, public SdkHarness {};

// The preferences store on a scratch file of the test (empty at its start) and the device's wall
// clock simulated from a fixed moment: what the SDK keeps across starts.
class StoreScratch {
 public:
  StoreScratch();
  ~StoreScratch();
  // Reads the store back from its file, as the next start does.
  void Reopen() const;
  std::string prefsPath;
};

class StoredSdkTest : public ::testing::Test, public StoreScratch, public SdkHarness {};
