#include "ads/ads_fixture.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/core/time.h"
#include "engine/platform/launch_config.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"
#include "game/game_mananger.h"
#include "scenes/main_scene.h"

namespace ads_test {
namespace {

// The main scene of the settings build.
class MainSceneAdsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    engine::LaunchConfig::Current().isTapTap = false;
    RegisterMainScene();
    ASSERT_TRUE(engine_->Load("Main"));
    Frames(1);
  }
  MediationAds& ads() { return *SdkManager::Instance->mediationAds; }
};

TEST_F(MainSceneAdsTest, ACloseAfterTheMainSceneHasGoneTouchesNoDestroyedController) {
  ASSERT_TRUE(Until([&] { return ads().IsVideoReady(); }));
  GameMananger::instance->PlayVideoAd();
  Frames(2);
  LoadBuilt("Elsewhere", [](engine::Scene& s) { s.Create("nothing"); });
  EXPECT_EQ(GameMananger::instance, nullptr);
  ASSERT_NE(SdkManager::Instance, nullptr) << "the ad manager lives on";
  ASSERT_TRUE(Until([&] { return ads().adStatusText->text == "已完成奖励"; }));
  Seconds(1);
  EXPECT_FALSE(engine::Prefs::HasKey("SavedTime")) << "no game took the close";
}

TEST_F(MainSceneAdsTest, AFailedDeviceCheckAtFocusRegainQuits) {
  SdkManager::Instance->deviceIntegrityCheck = [] { return true; };
  engine_->Focus(false);
  engine_->Focus(true);
  EXPECT_FALSE(engine::Application::IsQuitRequested());
  SdkManager::Instance->deviceIntegrityCheck = [] { return false; };
  engine_->Focus(true);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  engine::Application::ResetQuit();
  EXPECT_TRUE(log.Has("应用从后台切回前台"));
}

}  // namespace
}  // namespace ads_test
