#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "classic/game_manager.h"
#include "classic/player_script.h"
#include "classic/simple_sdk_manager.h"
#include "engine/audio/headless_audio_backend.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/game_pause.h"
#include "game/main_scene_fixture.h"
#include "mediation/install.h"
#include "mediation/local_sdk.h"
#include "scenes/register_scenes.h"

namespace classic_test {

// A headless engine with every scene registered, the played sounds kept, and our own SDK in
// service: ads off, or on over AdsConfig() when a test gives one.
class ClassicTest : public game_test::EngineTest {
 protected:
  // Called from SetUp and not from a constructor, so a derived fixture's version is the one that
  // runs.
  virtual std::optional<mediation::AdConfig> AdsConfig() const { return std::nullopt; }

  void SetUp() override {
    std::optional<mediation::AdConfig> config = AdsConfig();
    sdk = config ? std::make_unique<mediation::LocalSdk>(*config)
                 : std::make_unique<mediation::LocalSdk>();
    mediation::Install(*sdk);
    EngineTest::SetUp();
    engine::AudioBackend::SetCurrent(&audio);
    // The time scale and the score are static and would otherwise carry over from the test before.
    engine::Time::SetTimeScale(1);
    GameManager::score = 0;
    RegisterScenes();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::AudioBackend::SetCurrent(nullptr);
    mediation::Uninstall(*sdk);
  }

  void Load(const std::string& name) {
    ASSERT_TRUE(engine_->Load(name));
    Frames(1);
  }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = scene().FindIncludingInactive(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  PlayerScript& player() { return *Object("Player").GetComponent<PlayerScript>(); }
  // The level's first tap, in the open sky; then the player at rest where it started, without
  // the flame and the sound of that jump.
  void StartLevel() {
    const engine::Vector3 start = Object("Player").transform().position();
    Tap(10, 500);
    ASSERT_EQ(engine::Time::timeScale(), 1);
    body().SetVelocity({0, 0});
    Object("Player").transform().SetPosition(start);
    Object("fire").SetActive(false);
    audio.Clear();
  }
  engine::Rigidbody2D& body() { return *Object("Player").GetComponent<engine::Rigidbody2D>(); }
  float playerY() { return Object("Player").transform().position().y; }

  // The screen pixel over a world point.
  engine::Vector2 ScreenOf(engine::Vector3 world) {
    engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  // A trigger tagged TAG right over the player.
  engine::GameObject& TriggerAtPlayer(const std::string& tag) {
    // The tag "Score" gives the name "ScoreProbe", which keeps it apart from the level's own
    // objects. Its contact is felt only in the frames that follow, so callers run two.
    engine::GameObject& object = scene().Create(tag + "Probe");
    object.tag = tag;
    object.transform().SetPosition(Object("Player").transform().position());
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.size = {0.3f, 0.3f};
    box.SetTrigger(true);
    return object;
  }
  int Played(const std::string& clip) const {
    return static_cast<int>(std::count_if(audio.played().begin(), audio.played().end(),
                                          [&](const auto& p) { return p.clip == clip; }));
  }
  int Count(const std::string& name) {
    int n = 0;
    // An object already marked as destroyed can still be in the list and is left out.
    for (engine::GameObject* o : scene().objects()) n += o->name == name && !o->isDestroyed();
    return n;
  }

  std::unique_ptr<mediation::LocalSdk> sdk;
  engine::HeadlessAudioBackend audio;
};

}  // namespace classic_test
