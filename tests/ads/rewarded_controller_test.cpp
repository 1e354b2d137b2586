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
  void SetUp() override {
    AdsTest::SetUp();
    SdkManager::SetCloseRoute([this](bool isReward) {
      closes.push_back(isReward);
      return true;
    });
  }
  void Build(AdOptions options = {.isEditAdid = true}) {
    LoadBuilt("rewarded", [&](engine::Scene& s) { o = BuildAdObjects(s, options); });
  }
  AdObjects o;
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
  EXPECT_EQ(o.adStatusText->text, "加载中");
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }));
  EXPECT_EQ(o.adStatusText->text, "已加载广告");
  o.ads->showVideo();
  ASSERT_TRUE(Until([&] { return !closes.empty(); }));
  EXPECT_EQ(closes, std::vector<bool>{GetParam().rewarded});
  EXPECT_EQ(o.adStatusText->text, GetParam().status);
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
  Seconds(1);
  EXPECT_EQ(closes, std::vector<bool>{true});
}

TEST_F(RewardedTest, TwoAutoLoadRegistrationsReportOneCloseTwiceRewardedThenNot) {
  Build();
  o.ads->SetAutoLoadVideoExtra();
  o.ads->AddAutoLoadAdPlacementID();
  o.ads->AddAutoLoadAdPlacementID();
  ASSERT_TRUE(Until([&] { return o.ads->IsAutoVideoReady(); }));
  o.ads->ShowAutoVideoAd();
  ASSERT_TRUE(Until([&] { return closes.size() >= 2; }));
  Seconds(1);
  EXPECT_EQ(closes, (std::vector<bool>{true, false}));
}

TEST_F(RewardedTest, SwitchedOffItNeitherInitialisesTheSdkNorLoads) {
  Build({.isEditAdid = true, .isOpenAd = false});
  o.ads->loadVideo();
  Seconds(1);
  EXPECT_FALSE(o.ads->IsVideoReady());
  EXPECT_EQ(o.adStatusText->text, "");
  EXPECT_FALSE(sdk->StateJson()["initialised"].get<bool>());
}

TEST_F(RewardedTest, ItStartsAfterTheAdManagerWhateverTheCreationOrder) {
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
  EXPECT_LT(engine::ExecutionOrder::Of(manager), engine::ExecutionOrder::Of(ads));
  EXPECT_LT(engine::ExecutionOrder::Of(ads), engine::ExecutionOrder::Of(game));
}

}  // namespace
}  // namespace ads_test
