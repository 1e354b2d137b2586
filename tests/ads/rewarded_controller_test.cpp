/*
 * Follows rewarded videos from load through show to close, and checks that a close is reported
 * once, with the right reward, by the controller that showed the video. The fixture's close route
 * collects the reports in a list, and the status labels show what each controller believes. Tests
 * that concern both of the SDK's rewarded facilities, manual and auto-loading, run once for each
 * through the same helpers. Most waits end at the first close and then run another second, so that
 * a duplicate report would still be caught.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "ads/ads_fixture.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/core/execution_order.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"
#include "game/game_mananger.h"

namespace ads_test {
namespace {

// The closes that reach the ad manager, taken by a route before any game sees them.
class RewardedTest : public AdsTest {
 protected:
  // The route is static on the manager class, so it can be set before a scene or a manager exists.
  void SetUp() override {
    AdsTest::SetUp();
    SdkManager::SetCloseRoute([this](bool isReward) {
      closes.push_back(isReward);
      return true;
    });
  }
  // With isEditAdid the placement stays fixed instead of rotating, so a close does not change the
  // id in the middle of a test.
  void Build(AdOptions options = {.isEditAdid = true}) {
    LoadBuilt("rewarded", [&](engine::Scene& s) { o = BuildAdObjects(s, options); });
  }
  AdObjects o;
  // One entry for each reported close, in order; true when the reward was earned.
  std::vector<bool> closes;
};

struct ViewerCase {
  const char* name;
  mediation::ViewerMode viewer;
  const char* status;
  bool rewarded;
};

class ViewerTest : public RewardedTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(ViewerTest, TheCloseIsReportedWithItsRewardAndTheNextVideoStartsUnrewarded) {
  sdk->SetViewerMode(GetParam().viewer);
  Build();
  o.ads->loadVideo();
  // Checked with no frame in between: the label changes as soon as the load is asked for.
  EXPECT_EQ(o.adStatusText->text, "加载中");
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }));
  EXPECT_EQ(o.adStatusText->text, "已加载广告");
  o.ads->showVideo();
  ASSERT_TRUE(Until([&] { return !closes.empty(); }));
  EXPECT_EQ(closes, std::vector<bool>{GetParam().rewarded});
  EXPECT_EQ(o.adStatusText->text, GetParam().status);
  // The flag has to fall once the close is reported, or a skipped video after a watched one would
  // count as rewarded.
  EXPECT_FALSE(o.ads->isRewarded);
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, ViewerTest,
    ::testing::Values(ViewerCase{"Watched", mediation::ViewerMode::Watch, "已完成奖励", true},
                      ViewerCase{"Skipped", mediation::ViewerMode::Skip, "跳过广告", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedTest, ThreeManualLoadsSubscribeOnceSoAVideoClosesOnce) {
  Build();
  for (int i = 0; i < 3; ++i) o.ads->loadVideo();
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }));
  o.ads->showVideo();
  ASSERT_TRUE(Until([&] { return !closes.empty(); }));
  // A second subscription would add a second entry, and this gives it time to arrive.
  Seconds(1);
  EXPECT_EQ(closes, std::vector<bool>{true});
}

// Every Play of the store build that finds no auto-loaded video registers the placement again:
// one close is still one report (one continue).
TEST_F(RewardedTest, RepeatedAutoLoadRegistrationsReportOneCloseOnce) {
  Build();
  for (int i = 0; i < 3; ++i) {
    o.ads->SetAutoLoadVideoExtra();
    o.ads->AddAutoLoadAdPlacementID();
  }
  ASSERT_TRUE(Until([&] { return o.ads->IsAutoVideoReady(); }));
  log.Clear();
  o.ads->ShowAutoVideoAd();
  ASSERT_TRUE(Until([&] { return !closes.empty(); }));
  Seconds(1);
  EXPECT_EQ(closes, (std::vector<bool>{true}));
  // Counts the handlers directly: three registrations must leave one, not three.
  EXPECT_EQ(sdk->autoRewardedVideo().events().onAdVideoClose.subscriptions(), 1u);
}

// Two controllers subscribed to one SDK facility, as the main scene's and the classic facade's
// are: a video's reward, play failure and close belong to the one that showed it.
struct FacilityCase {
  const char* name;
  bool autoLoading;
};

class RewardedShowTest : public RewardedTest, public ::testing::WithParamInterface<FacilityCase> {
 protected:
  bool autoLoading() const { return GetParam().autoLoading; }
  // Readiness belongs to the facility, not to the controller that loaded, so one controller can
  // see a video that the other asked for.
  bool Ready(MediationAds& ads) {
    return autoLoading() ? ads.IsAutoVideoReady() : ads.IsVideoReady();
  }
  // A load, or the auto-load subscription, unless a video is ready (as the ad managers ask).
  void Request(MediationAds& ads) {
    // When a video is already there the controller asks for nothing, so this call does not
    // guarantee a subscription.
    if (Ready(ads)) return;
    if (!autoLoading()) {
      ads.loadVideo();
      return;
    }
    ads.SetAutoLoadVideoExtra();
    ads.AddAutoLoadAdPlacementID();
  }
  void Show(MediationAds& ads) { autoLoading() ? ads.ShowAutoVideoAd() : ads.showVideo(); }
};

TEST_P(RewardedShowTest, OnlyTheControllerThatShowedAVideoReportsItsRewardFailureAndClose) {
  MediationAds* other = nullptr;
  LoadBuilt("two", [&](engine::Scene& s) {
    o = BuildAdObjects(s, {.isEditAdid = true, .isDebug = true});
    other = &AddRewardedController(s, {});
  });
  MediationAds& ours = *o.ads;
  Request(ours);
  Request(*other);  // both subscribed to the facility now
  ASSERT_TRUE(Until([&] { return Ready(ours); }));

  sdk->SetPlayFail(true);
  // Emptied just before the show, so any text found afterwards was written during this playback.
  other->adStatusText->text.clear();
  Show(ours);
  Seconds(1);
  EXPECT_THAT(ours.adStatusText->text, ::testing::HasSubstr("广告播放失败"));
  EXPECT_EQ(other->adStatusText->text, "") << "not its failure";
  // Playback has to work again before the turns below, which expect rewarded closes.
  sdk->SetPlayFail(false);

  // Each controller shows once while the other stays idle, so the result cannot depend on which of
  // them was created or subscribed first.
  for (MediationAds* shower : {other, &ours}) {
    MediationAds* idle = shower == other ? &ours : other;
    SCOPED_TRACE(shower == other ? "the other shows" : "ours shows");
    closes.clear();
    Request(*shower);
    ASSERT_TRUE(Until([&] { return Ready(*shower); }));
    idle->adStatusText->text.clear();
    Show(*shower);
    ASSERT_TRUE(Until([&] { return !closes.empty(); }));
    Seconds(1);
    EXPECT_EQ(closes, std::vector<bool>{true}) << "one report, from the controller that showed";
    EXPECT_EQ(shower->adStatusText->text, "已完成奖励");
    // Only the reward text is ruled out, not every change: the idle controller may still report
    // loads on its label.
    EXPECT_NE(idle->adStatusText->text, "已完成奖励");
    EXPECT_FALSE(idle->isRewarded);
  }
}

TEST_P(RewardedShowTest, AControllerShowingAVideoTheOtherLoadedReportsItsClose) {
  MediationAds* other = nullptr;
  LoadBuilt("two", [&](engine::Scene& s) {
    o = BuildAdObjects(s, {.isEditAdid = true});
    other = &AddRewardedController(s, {});
  });
  // Only the other controller asks for a video. Ours has made no request of its own, so its show
  // alone must be enough for it to hear the close.
  Request(*other);
  ASSERT_TRUE(Until([&] { return Ready(*o.ads); }));
  other->adStatusText->text.clear();
  Show(*o.ads);
  ASSERT_TRUE(Until([&] { return !closes.empty(); }));
  Seconds(1);
  EXPECT_EQ(closes, std::vector<bool>{true});
  EXPECT_EQ(o.ads->adStatusText->text, "已完成奖励");
  EXPECT_NE(other->adStatusText->text, "已完成奖励");
}

TEST_P(RewardedShowTest, AShowRefusedWhileAVideoPlaysLeavesThatVideosCloseReported) {
  Build();
  Request(*o.ads);
  ASSERT_TRUE(Until([&] { return Ready(*o.ads); }));
  Show(*o.ads);
  // Puts the video on screen; it lasts 2 s, so the second show lands while it is still playing.
  Frames(2);
  Show(*o.ads);  // refused: the video is on screen
  ASSERT_TRUE(Until([&] { return !closes.empty(); }));
  Seconds(1);
  // A refused show must not clear the mark of who is showing, or the running video's close would
  // go unreported.
  EXPECT_EQ(closes, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Facilities, RewardedShowTest,
                         ::testing::Values(FacilityCase{"Manual", false},
                                           FacilityCase{"AutoLoading", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedTest, SwitchedOffItNeitherInitialisesTheSdkNorLoads) {
  Build({.isEditAdid = true, .isOpenAd = false});
  o.ads->loadVideo();
  // Well beyond the 0.2 s that a load takes, so a request that had slipped through would be ready
  // by now.
  Seconds(1);
  EXPECT_FALSE(o.ads->IsVideoReady());
  EXPECT_EQ(o.adStatusText->text, "");
  EXPECT_FALSE(sdk->StateJson()["initialised"].get<bool>());
}

TEST_F(RewardedTest, ItStartsAfterTheAdManagerWhateverTheCreationOrder) {
  // Differs from the default kX, so a controller that started before the manager had read the
  // stored id would be caught with the wrong one.
  engine::Prefs::SetString("DiyAdId", kZ);
  LoadBuilt("reversed", [&](engine::Scene& s) {
    o = BuildAdObjects(s, {.isEditAdid = true, .isDebug = true}, /*controllerFirst=*/true);
  });
  EXPECT_EQ(o.ads->mPlacementId_rewardvideo, kZ) << "Init read the manager's choice";
  EXPECT_TRUE(o.ads->isDebug);
  EXPECT_EQ(o.adStatusText->text, "初始化 SDK");
}

TEST(StartUpOrder, AdManagerThenRewardedControllerThenGameController) {
  SdkManager manager;
  MediationAds ads;
  GameMananger game;
  // Strictly less: equal orders would not settle who starts first, and the controller needs the
  // manager's id when it starts.
  EXPECT_LT(engine::ExecutionOrder::Of(manager), engine::ExecutionOrder::Of(ads));
  EXPECT_LT(engine::ExecutionOrder::Of(ads), engine::ExecutionOrder::Of(game));
}

}  // namespace
}  // namespace ads_test
