#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/log.h"
#include "mediation/sdk_fixture.h"

using namespace mediation;

namespace {

TEST(SdkThreads, CallsFromManyThreadsWhileTheMainThreadAdvancesRaiseEventsOnlyOnTheSdkThread) {
  SdkHarness run;
  run.sdk->Init(kAppId, kAppKey, {});
  run.sdk->SetViewerMode(ViewerMode::Skip);
  std::atomic<int> finished{0};
  std::vector<std::thread> callers;
  std::vector<std::thread::id> callerIds;
  for (int t = 0; t < 3; ++t) {
    callers.emplace_back([&, t] {
      for (int i = 0; i < 300; ++i) {
        run.sdk->rewardedVideo().Load(kRewarded, {});
        if (run.sdk->rewardedVideo().IsReady(kRewarded)) run.sdk->rewardedVideo().Show(kRewarded);
        run.sdk->autoInterstitial().AddPlacements({kInterstitial});
        run.sdk->banner().Show(kBanner, BannerPosition::Top);
        if (t == 0) run.sdk->banner().Load(kBanner, {});
        (void)run.sdk->rewardedVideo().CheckStatus(kRewarded);
        (void)run.sdk->StateJson();
        std::this_thread::yield();
      }
      ++finished;
    });
    callerIds.push_back(callers.back().get_id());
  }
  while (finished.load() < 3) run.Advance(0.1);
  for (std::thread& caller : callers) caller.join();
  run.Advance(20);

  const std::vector<Heard> heard = run.heard();
  ASSERT_FALSE(heard.empty());
  const std::thread::id sdkThread = heard.front().thread;
  for (const Heard& h : heard) {
    EXPECT_EQ(h.thread, sdkThread);
    EXPECT_NE(h.thread, std::this_thread::get_id());
    for (const std::thread::id& caller : callerIds) EXPECT_NE(h.thread, caller);
  }
}

TEST(SdkThreads, AnSdkEndingWithWorkPendingStopsCleanly) {
  SdkHarness run;
  run.sdk->Init(kAppId, kAppKey, {});
  run.sdk->rewardedVideo().Load(kRewarded, {});
  run.sdk->autoRewardedVideo().AddPlacements({kRewarded});
  run.sdk.reset();
  EXPECT_TRUE(run.heard().empty());
}

TEST(AppKey, NeverInTheDebugLogTheStatusOrTheState) {
  std::vector<std::string> lines;
  std::mutex mutex;
  engine::Log::SetQuiet(true);
  const int listener = engine::Log::AddListener([&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  {
    SdkHarness run;
    run.sdk->SetLogDebug(true);
    run.sdk->SetChannel("test");
    run.sdk->Init(kAppId, "ffffffffffffffffffffffffffffffff", {});  // a wrong key is logged as wrong
    run.sdk->Init(kAppId, kAppKey, {});
    run.sdk->rewardedVideo().Load(kRewarded, {});
    run.sdk->autoInterstitial().AddPlacements({kUnknown});
    run.Advance(1);
    run.sdk->rewardedVideo().Show(kRewarded);
    run.Advance(16);
    EXPECT_EQ(run.sdk->rewardedVideo().CheckStatus(kRewarded).find(kAppKey), std::string::npos);
    EXPECT_EQ(run.sdk->StateJson().dump().find(kAppKey), std::string::npos);
    EXPECT_EQ(run.sdk->StateJson()["initialised"], true);
    for (const Heard& h : run.heard())
      EXPECT_EQ(h.event.ToString().find(kAppKey), std::string::npos);
  }
  engine::Log::RemoveListener(listener);
  engine::Log::SetQuiet(false);
  std::lock_guard lock(mutex);
  EXPECT_GT(lines.size(), 3u);  // debug logging wrote
  bool initFailed = false;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(kAppKey), std::string::npos) << line;
    EXPECT_EQ(line.find("ffffffffffffffffffffffffffffffff"), std::string::npos) << line;
    initFailed = initFailed || line.find("Init failed") != std::string::npos;
  }
  EXPECT_TRUE(initFailed);
}

}  // namespace
