#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/launch_config.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_manager.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"
#include "scenes/main_scene.h"

namespace game_test {

constexpr double kFrame = 1.0 / 60;

// A scratch preferences file for the running test, removed first.
inline std::string ScratchPrefs() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::path(HB_TEST_WORK_DIR) / "game";
  std::filesystem::create_directories(dir);
  std::filesystem::path file =
      dir / (std::string(info->test_suite_name()) + "." + info->name() + ".json");
  std::filesystem::remove(file);
  return file.string();
}

// A headless engine at 60 frames a second on a fresh preferences store.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::Open(ScratchPrefs());
    engine::LaunchConfig::Current() = {};
    engine::Screen::SetSize(540, 960);
    engine::Random::Seed(7);
    engine_ = std::make_unique<engine::Engine>();
  }
  void TearDown() override { engine_.reset(); }

  engine::Scene& scene() { return engine_->scene(); }
  // Loads a scene that BUILD fills, and runs its first frame.
  void LoadBuilt(const std::string& name, engine::SceneManager::Builder build) {
    engine::SceneManager::Register(name, std::move(build));
    ASSERT_TRUE(engine_->Load(name));
    Frames(1);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_->Frame(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  // The primary pointer goes down at X, Y for one frame.
  void Tap(float x, float y = 300) {
    engine::Input::Push({engine::InputEvent::Kind::PointerDown, 0, {x, y}});
    Frames(1);
    engine::Input::Push({engine::InputEvent::Kind::PointerUp, 0, {x, y}});
    Frames(1);
  }

  std::unique_ptr<engine::Engine> engine_;
};

// The main scene, loaded and through its first frame.
class MainSceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterMainScene();
  }
  // Loads "Main" after the test has set the screen and the preferences it wants.
  void Load() {
    ASSERT_TRUE(engine_->Load("Main"));
    Frames(1);
    ASSERT_NE(GameMananger::instance, nullptr);
  }
  GameMananger& gm() { return *GameMananger::instance; }
  BirdFly& bird(int i) { return *gm().birds.at(static_cast<std::size_t>(i)); }
  engine::Vector2 velocity(int i) { return bird(i).rb2d->velocity(); }
  // Play button, then the first tap: a running game.
  void StartGame() {
    gm().PlayBtnClick();
    Frames(1);
    Tap(10);
  }
};

}  // namespace game_test
