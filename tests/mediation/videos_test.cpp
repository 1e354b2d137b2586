#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "mediation/sdk_fixture.h"

using namespace mediation;
using nlohmann::json;
using Names_ = std::vector<std::string>;

namespace {

class Videos : public SdkTest {
 protected:
  Videos() {
    sdk->Init(kAppId, kAppKey, {});
    sdk->rewardedVideo().Load(kRewarded, {});
    Advance(1);
    Clear();
  }
  std::vector<bool> CloseFlags() const {
    std::vector<bool> flags;
    for (const Heard& h : heard()) {
      if (h.name == "RewardedVideo.onAdVideoClose") flags.push_back(h.event.rewarded);
    }
    return flags;
  }
};

TEST_F(Videos, AWatchedVideoGrantsItsRewardAtItsEndBeforeTheClose) {
  sdk->rewardedVideo().Show(kRewarded);
  EXPECT_TRUE(sdk->CoversScreen());
  // This is 149 of the video's 150 frames; the one frame that follows must bring the end, the
  // reward and the close together.
  Advance(14.9);
  EXPECT_EQ(Names(), Names_{"RewardedVideo.onAdVideoStart"});
  Advance(0.1);
  EXPECT_EQ(Names(), (Names_{"RewardedVideo.onAdVideoStart", "RewardedVideo.onAdVideoEnd",
                             "RewardedVideo.onReward", "RewardedVideo.onAdVideoClose"}));
  EXPECT_EQ(CloseFlags(), std::vector<bool>{true});
  EXPECT_FALSE(sdk->CoversScreen());
  EXPECT_FALSE(sdk->rewardedVideo().IsReady(kRewarded));
  for (const Heard& h : heard()) EXPECT_TRUE(h.event.adInfo) << h.name;
}

TEST_F(Videos, AVideoClosedBeforeItsEndEarnsNothing) {
  sdk->SetViewerMode(ViewerMode::Person);
  sdk->rewardedVideo().Show(kRewarded);
  Advance(5);
  AdOverlay overlay;
  sdk->ReadOverlay(overlay);
  ASSERT_TRUE(overlay.hasVideo);
  EXPECT_EQ(overlay.video.placementId, kRewarded);
  EXPECT_EQ(overlay.video.sourceName, "Plain");
  // 15 s in total less the 5 s advanced leaves 10.
  EXPECT_NEAR(overlay.video.secondsLeft, 10, 1e-9);
  EXPECT_DOUBLE_EQ(overlay.video.secondsTotal, 15);
  const json showing = sdk->StateJson()["showing"];
  EXPECT_EQ(showing["format"], "rewarded");
  EXPECT_EQ(showing["placement"], kRewarded);
  EXPECT_DOUBLE_EQ(showing["secondsLeft"].get<double>(), 10);

  sdk->ClickShowing();
  sdk->CloseShowing();
  // Only 10 s were left, so 20 s would show an end or a reward that still arrived after the close.
  Advance(20);
  EXPECT_EQ(Names(), (Names_{"RewardedVideo.onAdVideoStart", "RewardedVideo.onAdClick",
                             "RewardedVideo.onAdVideoClose"}));
  EXPECT_EQ(CloseFlags(), std::vector<bool>{false});
  EXPECT_TRUE(sdk->StateJson()["showing"].is_null());
}

TEST_F(Videos, APersonClosesAFinishedVideoRewarded) {
  sdk->SetViewerMode(ViewerMode::Person);
  sdk->rewardedVideo().Show(kRewarded);
  // One second past the 15 s video: the reward is already earned, but in this mode the close waits
  // for CloseShowing.
  Advance(16);
  EXPECT_TRUE(sdk->CoversScreen());  // stays until its close button
  sdk->CloseShowing();
  Advance(0.1);
  EXPECT_EQ(Names().back(), "RewardedVideo.onAdVideoClose");
  EXPECT_EQ(CloseFlags(), std::vector<bool>{true});
}

TEST_F(Videos, TheSkippingViewerClosesEachVideoAfterOneSecondUnrewarded) {
  sdk->SetViewerMode(ViewerMode::Skip);
  sdk->rewardedVideo().Show(kRewarded);
  Advance(1);
  EXPECT_EQ(Names(), (Names_{"RewardedVideo.onAdVideoStart", "RewardedVideo.onAdVideoClose"}));
  EXPECT_EQ(CloseFlags(), std::vector<bool>{false});
  // 10 frames from the fixture plus 10 frames of watching make 20.
  EXPECT_EQ(heard().back().frame, 20);  // shown at 1 s
}

// One way for a rewarded show to fail: prepare brings the SDK into the state, then placement is
// shown and code is the expected error code.
struct ShowFailure {
  const char* what;
  std::function<void(LocalSdk&)> prepare;
  std::string placement;
  const char* code;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's description
// instead of its raw bytes.
void PrintTo(const ShowFailure& c, std::ostream* os) { *os << c.what; }

class ShowFailures : public ::testing::TestWithParam<ShowFailure> {};

TEST_P(ShowFailures, RaiseThePlayFailureEventAndNeverCrash) {
  SCOPED_TRACE(GetParam().what);
  SdkHarness run;
  run.sdk->Init(kAppId, kAppKey, {});
  run.sdk->SetViewerMode(ViewerMode::Person);
  GetParam().prepare(*run.sdk);
  run.Advance(1);
  const std::size_t before = run.heard().size();
  run.sdk->rewardedVideo().Show(GetParam().placement);
  EXPECT_EQ(run.heard().size(), before);
  run.Advance(0.1);
  const std::vector<Heard> heard = run.heard();
  ASSERT_EQ(heard.size(), before + 1);
  EXPECT_EQ(heard.back().name, "RewardedVideo.onAdVideoFail");
  EXPECT_EQ(heard.back().event.errorCode, GetParam().code);
  EXPECT_FALSE(heard.back().event.errorMessage.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowFailures,
    ::testing::Values(ShowFailure{"nothing cached", [](LocalSdk&) {}, kRewarded, "not_ready"},
                      ShowFailure{"a malformed id", [](LocalSdk&) {}, "rewarded",
                                  "invalid_placement"},
                      ShowFailure{"play failure on",
                                  [](LocalSdk& sdk) {
                                    sdk.rewardedVideo().Load(kRewarded, {});
                                    // The ad is still loaded in the second that follows, so the
                                    // show fails on the switch and not for want of an ad.
                                    sdk.SetPlayFail(true);
                                  },
                                  kRewarded, "play_failed"},
                      ShowFailure{"another video on screen",
                                  [](LocalSdk& sdk) {
                                    sdk.rewardedVideo().Load(kRewarded, {});
                                    sdk.autoRewardedVideo().AddPlacements({kRewarded});
                                    // 0.9 s is past the 0.5 s load, so the auto facility has an ad
                                    // to put on screen, and still before the 1 s that the test
                                    // then reaches. The plain facility's later show finds the
                                    // screen taken.
                                    sdk.AdvanceTo(0.9);
                                    sdk.autoRewardedVideo().Show(kRewarded);
                                  },
                                  kRewarded, "already_showing"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// There is no second Load here: the show after the switch is turned off can only play the ad
// cached by the fixture, and it must still earn its reward.
TEST_F(Videos, APlayFailureKeepsTheAdForALaterShow) {
  sdk->SetPlayFail(true);
  sdk->rewardedVideo().Show(kRewarded);
  Advance(0.1);
  EXPECT_TRUE(sdk->rewardedVideo().IsReady(kRewarded));
  sdk->SetPlayFail(false);
  sdk->rewardedVideo().Show(kRewarded);
  Advance(15);
  EXPECT_EQ(CloseFlags(), std::vector<bool>{true});
}

// The first show comes before any load and fails. The ad is ready after 0.5 s, the second show
// starts at 1 s, and the placement reloads while the video plays. That is why a second onAdLoad
// stands between the click and the end.
TEST_F(Videos, AnInterstitialRaisesItsOwnNineEventSet) {
  sdk->autoInterstitial().AddPlacements({kInterstitial});
  sdk->autoInterstitial().Show(kInterstitial);  // not loaded yet
  Advance(1);
  sdk->autoInterstitial().Show(kInterstitial);
  sdk->ClickShowing();
  Advance(15);
  EXPECT_EQ(Names(), (Names_{"AutoInterstitial.onAdShowFail", "AutoInterstitial.onAdLoad",
                             "AutoInterstitial.onShow", "AutoInterstitial.onAdVideoStart",
                             "AutoInterstitial.onAdClick", "AutoInterstitial.onAdLoad",
                             "AutoInterstitial.onAdVideoEnd", "AutoInterstitial.onAdClose"}));
  EXPECT_TRUE(sdk->autoInterstitial().IsReady(kInterstitial));  // reloaded during the show
}

}  // namespace
