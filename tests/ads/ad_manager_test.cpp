#include "ads/ads_fixture.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/launch_config.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/game_mananger.h"
#include "scenes/main_scene.h"
#include "ui/set_panel.h"
#include "ui/tools.h"

namespace ads_test {
namespace {

// The main scene of the settings build.
class MainSceneAdsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // Set after the base SetUp, which resets the launch settings to their defaults.
    engine::LaunchConfig::Current().isTapTap = false;
    RegisterMainScene();
  }
  void Load() {
    ASSERT_TRUE(engine_->Load("Main"));
    Frames(1);
  }
  MediationAds& ads() { return *SdkManager::Instance->mediationAds; }
};

TEST_F(MainSceneAdsTest, ACloseAfterTheMainSceneHasGoneTouchesNoDestroyedController) {
  Load();
  ASSERT_TRUE(Until([&] { return ads().IsVideoReady(); }));
  GameMananger::instance->PlayVideoAd();
  // Two frames are a thirtieth of a second, far less than the 2 s video, so the scene changes
  // while the video still has time to run.
  Frames(2);
  LoadBuilt("Elsewhere", [](engine::Scene& s) { s.Create("nothing"); });
  EXPECT_EQ(GameMananger::instance, nullptr);
  ASSERT_NE(SdkManager::Instance, nullptr) << "the ad manager lives on";
  ASSERT_TRUE(Until([&] { return ads().adStatusText->text == "已完成奖励"; }));
  // Leaves time for the close to arrive after the reward text has appeared.
  Seconds(1);
  EXPECT_FALSE(engine::Prefs::HasKey("SavedTime")) << "no game took the close";
}

TEST_F(MainSceneAdsTest, ASecondTryLoadAdReplacesTheCountdownAndOnlyOneLoadFollows) {
  // Debugging, with no fill: every load asked for fails with a logged line.
  engine::LaunchConfig::Current().debug = true;
  sdk->SetFill(false);
  Load();
  ads().retryDelay = ads().retryDelayCeiling = 1000;  // no retry of a failed load in this test
  auto loads = [this] {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find("广告加载失败") != std::string::npos;
    return n;
  };
  ASSERT_TRUE(Until([&] { return loads() == 1; })) << "the start-up load";
  GameMananger& gm = *GameMananger::instance;
  gm.TryLoadAd(5);
  Seconds(2);
  gm.TryLoadAd(3);
  EXPECT_EQ(gm.infomationText->text, "00:00:03");
  Seconds(2.5);
  EXPECT_EQ(loads(), 1);
  Seconds(1);
  EXPECT_EQ(loads(), 2);
  Seconds(5);
  EXPECT_EQ(loads(), 2) << "the replaced countdown loads nothing";
}

// A stamp read after a zone change or a clock moved back may promise more than the delay: the
// countdown never runs longer than the delay, and until it ends nothing loads.
TEST_F(MainSceneAdsTest, TheCountdownNeverExceedsTheDelayAndHoldsEveryLoadBack) {
  Load();
  GameMananger& gm = *GameMananger::instance;
  ASSERT_TRUE(gm.RewardLoadDue()) << "the first start loads at once";
  gm.TryLoadAd(5000);
  EXPECT_EQ(gm.infomationText->text, "00:01:30");
  EXPECT_FALSE(gm.RewardLoadDue());
  SdkManager::Instance->LoadAutoRewardAd();  // the store build's Play inside the delay
  Seconds(2);
  EXPECT_FALSE(ads().IsAutoVideoReady()) << "held back";
  Seconds(89);
  EXPECT_TRUE(gm.RewardLoadDue());
  EXPECT_TRUE(Until([&] { return ads().IsAutoVideoReady(); }, 1)) << "asked for, loaded at the end";
}

TEST_F(MainSceneAdsTest, AFailedDeviceCheckAtFocusRegainQuits) {
  Load();
  SdkManager::Instance->deviceIntegrityCheck = [] { return true; };
  engine_->Focus(false);
  engine_->Focus(true);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  SdkManager::Instance->deviceIntegrityCheck = [] { return false; };
  // No loss of focus comes before this call; the check must run on it all the same.
  engine_->Focus(true);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // The request is held outside the engine object, so it would otherwise carry over into later
  // tests.
  engine::Application::ResetQuit();
  EXPECT_TRUE(log.Has("应用从后台切回前台"));
}

TEST_F(MainSceneAdsTest, ThePanelOffersTheIdInputOnlyInTheSettingsBuildWithCustomIds) {
  const struct {
    bool isTapTap, isEditAdid, shown;
  } cases[] = {{true, true, false}, {false, false, false}, {false, true, true}};
  for (const auto& c : cases) {
    engine::LaunchConfig::Current().isTapTap = c.isTapTap;
    Load();
    SdkManager::Instance->isEditAdid = c.isEditAdid;  // read when the panel first starts
    SetPanel& panel = *GameMananger::instance->setPanel;
    Tools::Ins().ShowUI(&panel.gameObject());
    // Gives the panel's Start time to find adInput and settle whether it shows.
    Frames(2);
    ASSERT_NE(panel.adInput, nullptr);
    EXPECT_EQ(panel.adInput->gameObject().activeSelf(), c.shown)
        << "isTapTap " << c.isTapTap << ", isEditAdid " << c.isEditAdid;
    // The ad manager survives a scene change, so its old instance would otherwise meet the next
    // case.
    SdkManager::Instance->gameObject().scene().Clear();  // the next case starts afresh
  }
}

}  // namespace
}  // namespace ads_test
