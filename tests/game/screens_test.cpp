/*
 * Checks the small screen helpers: panel fades, the sound button, the back key and the off-screen
 * test. Each test builds a tiny scene around one component, drives it by direct calls or pushed
 * key events, and reads the state it leaves. The panel tests share a panel that starts switched
 * off. Stored settings, the volume and the quit request are read through the engine's global
 * classes, not through the component.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "main_scene_fixture.h"
#include "ui/audio_controller.h"
#include "ui/back_android.h"
#include "ui/tools.h"
#include "ui/ui_manager.h"
#include "ui/ui_mananger.h"

namespace game_test {
namespace {

class PanelTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadBuilt("PanelTest", [this](engine::Scene& s) {
      panel_ = &s.Create("panel");
      group_ = &panel_->AddComponent<engine::CanvasGroup>();
      panel_->AddComponent<UIMananger>().canvasGroup = group_;
      // Switched off while the scene is built, so the first ShowUI has to activate it.
      panel_->SetActive(false);
    });
  }
  engine::GameObject* panel_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
};

TEST_F(PanelTest, ShowIsActiveAtOnceAndHideSwitchesOffAfterTheFade) {
  EXPECT_EQ(&Tools::Ins(), &Tools::Ins());
  Tools::Ins().ShowUI(panel_);
  EXPECT_TRUE(panel_->activeSelf());
  // No frame has run since ShowUI, so the fade still stands at its start.
  EXPECT_EQ(group_->alpha, 0);
  Seconds(0.25);
  EXPECT_GT(group_->alpha, 0.1f);
  Seconds(0.3);
  EXPECT_EQ(group_->alpha, 1);
  Tools::Ins().HideUI(panel_);
  // The panel must stay active while it fades: still on after 0.4 s, off by 0.55 s.
  Seconds(0.4);
  EXPECT_TRUE(panel_->activeSelf());
  Seconds(0.15);
  EXPECT_FALSE(panel_->activeSelf());
  EXPECT_EQ(group_->alpha, 0);
}

TEST_F(PanelTest, ShowDuringAHideFadeKeepsThePanel) {
  Tools::Ins().ShowUI(panel_);
  Seconds(0.6);
  Tools::Ins().HideUI(panel_);
  Seconds(0.2);
  Tools::Ins().ShowUI(panel_);
  // Long enough for the interrupted hide to have reached its end, where it would have switched the
  // panel off.
  Seconds(1);
  EXPECT_TRUE(panel_->activeSelf());
  EXPECT_EQ(group_->alpha, 1);
}

// One start of the sound button and one release; an empty stored value means that the key is not
// in the preferences.
struct MuteCase {
  std::optional<int> stored;
  float volumeAtStart;
  const char* iconAtStart;
  int storedAfterRelease;
  float volumeAfterRelease;
};

class SoundButton : public EngineTest, public ::testing::WithParamInterface<MuteCase> {};

TEST_P(SoundButton, StartsFromTheStoredChoiceAndEachReleaseTogglesAndSaves) {
  const MuteCase c = GetParam();
  if (c.stored) engine::Prefs::SetInt("Mute", *c.stored);
  AudioController* button = nullptr;
  LoadBuilt("SoundButton", [&](engine::Scene& s) {
    engine::GameObject& o = s.Create("SoundButton");
    o.AddComponent<engine::SpriteRenderer>();
    button = &o.AddComponent<AudioController>();
    // The icons are set within the builder, so they are there before the first frame runs.
    button->on = {"sound_on"};
    button->off = {"sound_off"};
  });
  EXPECT_EQ(engine::AudioListener::volume(), c.volumeAtStart);
  EXPECT_EQ(button->sp->sprite.name, c.iconAtStart);
  button->OnMouseDown();
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 0.9f);
  button->OnMouseUp();
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);
  EXPECT_EQ(engine::Prefs::GetInt("Mute", -1), c.storedAfterRelease);
  EXPECT_EQ(engine::AudioListener::volume(), c.volumeAfterRelease);
  // The store is emptied and read again from its file, so a choice that the release set but did
  // not write would come back as -1.
  engine::Prefs::DeleteAll();
  engine::Prefs::Open(engine::Prefs::Path());  // what the file holds
  EXPECT_EQ(engine::Prefs::GetInt("Mute", -1), c.storedAfterRelease);
}

// Only a stored 1 starts muted. With nothing stored the release writes 1 and mutes; with 1 it
// writes 0 and the sound returns. A stored 2 starts with sound, yet its release writes 0, so the
// volume stays at 1.
INSTANTIATE_TEST_SUITE_P(Mute, SoundButton,
                         ::testing::Values(MuteCase{std::nullopt, 1, "sound_on", 1, 0},
                                           MuteCase{1, 0, "sound_off", 0, 1},
                                           MuteCase{2, 1, "sound_on", 0, 1}));  // on, and on again

TEST_F(EngineTest, BackKeyQuitsOrOpensTheParentScene) {
  BackAndroid* back = nullptr;
  engine::SceneManager::Register("Parent", [](engine::Scene& s) { s.Create("parentMarker"); });
  LoadBuilt("Child",
            [&](engine::Scene& s) { back = &s.Create("back").AddComponent<BackAndroid>(); });
  back->ParentLeveleName = "Parent";
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
  Frames(2);
  EXPECT_NE(scene().Find("parentMarker"), nullptr);
  EXPECT_FALSE(engine::Application::IsQuitRequested());

  // The first child went with the change to the parent scene, so a new one is loaded and back
  // points to it.
  LoadBuilt("Child",
            [&](engine::Scene& s) { back = &s.Create("back").AddComponent<BackAndroid>(); });
  back->ParentLeveleName = "Quit";
  // Escape is still down from the first half; the release makes the next press a new one.
  engine::Input::Push({engine::InputEvent::Kind::KeyUp, 0, {}, engine::Key::Escape});
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
  Frames(1);
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(EngineTest, OffScreenTestWithoutARendererSaysSo) {
  UiManager* test = nullptr;
  LoadBuilt("OffScreen", [&](engine::Scene& s) {
    s.Create("camera").AddComponent<engine::Camera>();
    test = &s.Create("ui").AddComponent<UiManager>();
  });
  std::vector<std::string> lines;
  // Added after the load, so only lines from the call itself are counted. It is removed before the
  // assertion that can leave the test early, since it refers to a local list.
  int id = engine::Log::AddListener([&](const std::string& line) { lines.push_back(line); });
  EXPECT_FALSE(test->IsSpriteInOfScreen(nullptr));
  engine::Log::RemoveListener(id);
  EXPECT_EQ(UiManager::instance, test);
  EXPECT_NE(test->mainCamera, nullptr);
  ASSERT_EQ(lines.size(), 1u);
}

}  // namespace
}  // namespace game_test
