// The rewarded controller never stays without a video for good: a failed load is tried again
// with a growing wait, an expired video is loaded again, a failed play leaves one to show.
#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "mediation/install.h"

namespace ads_test {
namespace {

class RecoveryTest : public AdsTest {
 protected:
  // The controller over an SDK whose cached ads expire after CACHESECONDS.
  void Build(double cacheSeconds = 3600) {
    mediation::AdConfig config = TestConfig();
    config.cacheSeconds = cacheSeconds;
    mediation::Uninstall(*sdk);
    sdk = std::make_unique<mediation::LocalSdk>(config);
    sdk->SetViewerMode(mediation::ViewerMode::Watch);
    mediation::Install(*sdk);
    SdkManager::SetCloseRoute([](bool) { return true; });
    LoadBuilt("recovery", [&](engine::Scene& s) { o = BuildAdObjects(s, {.isEditAdid = true}); });
    o.ads->retryDelay = 1;
    o.ads->retryDelayCeiling = 4;
  }
  AdObjects o;
};

TEST_F(RecoveryTest, AFailedLoadIsTriedAgainAfterAWaitThatDoublesUpToItsCeiling) {
  Build();
  std::vector<double> failures;  // real time of each failed load
  const mediation::Subscription counting = sdk->rewardedVideo().events().onAdLoadFail.Subscribe(
      [&](const mediation::AdSender&, const mediation::AdEvent&) {
        failures.push_back(engine::Time::realtimeSinceStartup());
      });
  sdk->SetFill(false);
  o.ads->loadVideo();
  ASSERT_TRUE(Until([&] { return failures.size() >= 5; }, 30));
  // Each try answers 0.2 s after it is asked; the waits are 1, 2, 4, then 4 again.
  const double waits[] = {1, 2, 4, 4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(failures[i + 1] - failures[i], waits[i] + 0.2, 0.05) << "retry " << i + 1;
  }
  EXPECT_EQ(o.adStatusText->text, "加载中");
  sdk->SetFill(true);
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }, 5)) << "within one wait of the fill";
  EXPECT_EQ(o.adStatusText->text, "已加载广告");
  const std::size_t tries = failures.size();
  Seconds(10);
  EXPECT_EQ(failures.size(), tries) << "no more tries once a video is cached";
}

TEST_F(RecoveryTest, AnExpiredVideoIsDroppedAndLoadedAgain) {
  Build(5);
  o.ads->loadVideo();
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }));
  EXPECT_EQ(o.adStatusText->text, "已加载广告");
  ASSERT_TRUE(Until([&] { return !o.ads->IsVideoReady(); }, 6)) << "expired";
  Frames(2);
  EXPECT_EQ(o.adStatusText->text, "加载中") << "it says loaded only while a video is cached";
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }, 1)) << "loaded again";
  EXPECT_EQ(o.adStatusText->text, "已加载广告");
}

TEST_F(RecoveryTest, AFailedPlayIsShownOnTheAdManagersLabelAndLeavesAVideoToShow) {
  Build();
  o.ads->loadVideo();
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }));
  sdk->SetPlayFail(true);
  o.ads->showVideo();
  ASSERT_TRUE(Until([&] { return !o.information->text.empty(); }));
  EXPECT_EQ(o.information->text, "(play_failed)the video could not be played");
  EXPECT_TRUE(log.Has("HOVER_ADS: OnErrorthe video could not be played"));
  sdk->SetPlayFail(false);
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }, 1));
  o.ads->showVideo();
  EXPECT_TRUE(Until([&] { return o.adStatusText->text == "已完成奖励"; }));
}

}  // namespace
}  // namespace ads_test
