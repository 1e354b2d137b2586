// A rewarded placement id typed on the settings panel is on disk the moment the edit ends, so it
// is the id in use after the next start even when the game is killed right after the edit.
#include "ads/ads_fixture.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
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

const std::string kTyped = "b0123456789abc";

// The main scene of the settings build, with custom ids (the scene's default).
class TypedIdTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    engine::LaunchConfig::Current().isTapTap = false;
    RegisterMainScene();
  }
  void Start() {
    engine_ = std::make_unique<engine::Engine>();
    ASSERT_TRUE(engine_->Load("Main"));
    Frames(1);
  }
  SdkManager& manager() { return *SdkManager::Instance; }
};

TEST_F(TypedIdTest, ATypedIdSurvivesAKillRightAfterTheEditAndIsInUseAfterTheRestart) {
  Start();
  SetPanel& panel = *GameMananger::instance->setPanel;
  Tools::Ins().ShowUI(&panel.gameObject());
  Frames(2);
  ASSERT_TRUE(panel.adInput && panel.adInput->gameObject().activeInHierarchy());
  panel.adInput->SubmitText(kTyped);  // the player ends the edit
  EXPECT_EQ(manager().adIndexText->text, kTyped);

  // Killed now: no clean quit saves the store, only what is on disk counts.
  const std::string file = engine::Prefs::Path();
  engine_.reset();
  engine::Prefs::Open(file);
  EXPECT_EQ(engine::Prefs::GetString("DiyAdId"), kTyped);

  Start();
  EXPECT_EQ(manager().RewardAdid(), kTyped);
  EXPECT_EQ(manager().adIndexText->text, kTyped);
  EXPECT_EQ(manager().mediationAds->mPlacementId_rewardvideo, kTyped)
      << "the controller loads the typed id";
}

}  // namespace
}  // namespace ads_test
