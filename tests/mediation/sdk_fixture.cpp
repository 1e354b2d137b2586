#include "mediation/sdk_fixture.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/platform/wall_clock.h"
#include "engine/prefs/prefs_store.h"

using namespace mediation;

AdSource Source(const std::string& name, double ecpm, bool bidding, double fillRate,
                double latency) {
  AdSource source;
  source.name = name;
  source.adUnitId = name + "-unit";
  source.ecpm = ecpm;
  source.bidding = bidding;
  source.fillRate = fillRate;
  // Equal bounds leave nothing to chance, so the frame of an answer can be worked out; a test that
  // wants a spread sets them apart itself.
  source.minLatency = source.maxLatency = latency;
  source.precision = bidding ? "exact" : "publisher_defined";
  return source;
}

AdConfig TestConfig() {
  AdConfig config;
  config.appId = kAppId;
  config.appKey = kAppKey;
  config.placements.rewarded = {kRewarded};
  config.placements.rewardedDefault = kRewarded;
  config.placements.interstitial = kInterstitial;
  config.placements.banner = kBanner;
  config.placements.native = kNative;
  for (const std::string& id : {kRewarded, kInterstitial, kBanner, kNative}) {
    // A fill rate of 1 makes each request succeed until a test turns filling off.
    config.sources[id] = {Source("Plain", 10, false, 1)};
  }
  // The tests count on these numbers. For example, retries wait 2, 4 and 8 s and then 10 s each
  // time, since doubling 8 would pass the ceiling.
  config.cacheSeconds = 100;
  config.retryDelay = 2;
  config.retryDelayCeiling = 10;
  config.videoSeconds = 15;
  config.bannerRefreshSeconds = 30;
  return config;
}

SdkHarness::SdkHarness(AdConfig config, std::uint64_t seed)
    : sdk(std::make_unique<LocalSdk>(std::move(config), seed)) {
  ListenToAll();
}

void SdkHarness::Restart(AdConfig config, std::uint64_t seed) {
  subscriptions_.clear();
  sdk.reset();
  sdk = std::make_unique<LocalSdk>(std::move(config), seed);
  ListenToAll();
}

void SdkHarness::ListenToAll() {
  for (RewardedEvents* events :
       {&sdk->rewardedVideo().events(), &sdk->autoRewardedVideo().events()}) {
    Listen(events->onAdLoad, "onAdLoad");
    Listen(events->onAdLoadFail, "onAdLoadFail");
    Listen(events->onAdVideoStart, "onAdVideoStart");
    Listen(events->onAdVideoEnd, "onAdVideoEnd");
    Listen(events->onAdVideoFail, "onAdVideoFail");
    Listen(events->onAdClick, "onAdClick");
    Listen(events->onReward, "onReward");
    Listen(events->onAdVideoClose, "onAdVideoClose");
  }
  InterstitialEvents& i = sdk->autoInterstitial().events();
  for (auto [source, name] : {std::pair{&i.onAdLoad, "onAdLoad"},
                              {&i.onAdLoadFail, "onAdLoadFail"},
                              {&i.onShow, "onShow"},
                              {&i.onAdClick, "onAdClick"},
                              {&i.onAdClose, "onAdClose"},
                              {&i.onAdShowFail, "onAdShowFail"},
                              {&i.onAdVideoStart, "onAdVideoStart"},
                              {&i.onAdVideoEnd, "onAdVideoEnd"},
                              {&i.onAdVideoFail, "onAdVideoFail"}}) {
    Listen(*source, name);
  }
  BannerEvents& b = sdk->banner().events();
  for (auto [source, name] : {std::pair{&b.onAdLoad, "onAdLoad"},
                              {&b.onAdLoadFail, "onAdLoadFail"},
                              {&b.onAdImpress, "onAdImpress"},
                              {&b.onAdAutoRefresh, "onAdAutoRefresh"},
                              {&b.onAdAutoRefreshFail, "onAdAutoRefreshFail"},
                              {&b.onAdClick, "onAdClick"},
                              {&b.onAdCloseButtonTapped, "onAdCloseButtonTapped"}}) {
    Listen(*source, name);
  }
  NativeEvents& n = sdk->native().events();
  for (auto [source, name] : {std::pair{&n.onAdLoad, "onAdLoad"},
                              {&n.onAdLoadFail, "onAdLoadFail"},
                              {&n.onAdImpress, "onAdImpress"},
                              {&n.onAdClick, "onAdClick"},
                              {&n.onAdCloseButtonTapped, "onAdCloseButtonTapped"},
                              {&n.onAdVideoStart, "onAdVideoStart"},
                              {&n.onAdVideoEnd, "onAdVideoEnd"},
                              {&n.onAdVideoProgress, "onAdVideoProgress"}}) {
    Listen(*source, name);
  }
}

void SdkHarness::Listen(AdEventSource& source, const std::string& name) {
  subscriptions_.push_back(source.Subscribe([this, name](const AdSender& sender,
                                                          const AdEvent& event) {
    std::lock_guard lock(mutex_);
    heard_.push_back({sender.name + "." + name, event, frame_, std::this_thread::get_id()});
  }));
}

void SdkHarness::Advance(double seconds) {
  // Rounds because the quotient can fall just short: 0.3 / 0.1 gives slightly less than 3, and
  // cutting it off would lose a frame.
  const int frames = static_cast<int>(std::lround(seconds / 0.1));
  for (int i = 0; i < frames; ++i) {
    {
      // The frame is counted up before the SDK moves, so events of this step carry its number. The
      // lock ends before AdvanceTo, because handlers on the SDK's thread need it.
      std::lock_guard lock(mutex_);
      ++frame_;
    }
    // The time is worked out from the frame count, which runs on across calls, so rounding errors
    // do not add up.
    sdk->AdvanceTo(frame_ * 0.1);
  }
}

// Returns a copy made under the lock, so the caller can go through it while further events arrive.
std::vector<Heard> SdkHarness::heard() const {
  std::lock_guard lock(mutex_);
  return heard_;
}

std::vector<std::string> SdkHarness::Names() const {
  std::vector<std::string> names;
  for (const Heard& h : heard()) names.push_back(h.name);
  return names;
}

// Forgets the events but not the frame count, so frames heard later still count from the start.
void SdkHarness::Clear() {
  std::lock_guard lock(mutex_);
  heard_.clear();
}

StoreScratch::StoreScratch() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir = std::filesystem::path(HB_TEST_WORK_DIR) / "mediation" /
                                    (std::string(test->test_suite_name()) + "." + test->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  prefsPath = (dir / "prefs.json").string();
  engine::Prefs::Open(prefsPath);
  engine::WallClock::UseSimulated(std::chrono::system_clock::from_time_t(1710834544));
}

StoreScratch::~StoreScratch() {
  engine::Prefs::DeleteAll();
  engine::WallClock::UseSystem();
}

void StoreScratch::Reopen() const { engine::Prefs::Open(prefsPath); }
