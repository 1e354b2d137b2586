#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace engine {
class AudioSource;
class GameObject;
class Rigidbody2D;
}  // namespace engine
class GamePause;

// The classic level's player: a tap that misses every collider makes it jump; a "Score" gate
// adds a point, a "Finish" obstacle freezes the level and shows the game-over panel, from which
// a continue brings it back to its start position with the score kept. The level waits, frozen,
// for its first tap, and a continue waits, paused, for the player's.
class PlayerScript : public engine::Component {
 public:
  static constexpr float kJumpForce = 200;
  static constexpr float kContinueDelay = 1;  // real seconds
  // The point test under a tap passes through colliders on this layer, as a ray does.
  static constexpr int kIgnoreRaycastLayer = 2;

  bool dead = false;                      // taps and contacts are ignored until a continue
  std::vector<engine::AudioClip> auClip;  // the first is the jump sound
  engine::GameObject* fire = nullptr;     // the flame shown at each jump
  engine::GameObject* gameover = nullptr;
  engine::Vector3 resetPosition;  // where a continue puts the player
  GamePause* pause = nullptr;                // the pause of the level, when the scene has one
  engine::GameObject* readyHint = nullptr;   // shown until the first tap

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;

  // The game-over panel's controls.
  void ShowGameOver();
  void BackToMain();   // to "MainMenu"; the time scale stays as it is
  void PlayAd();       // the auto-loaded video, when one is ready
  void PlayAdBack();   // the continue itself
  void PlayAdDelay();  // the continue after kContinueDelay real seconds
  engine::Task DelayExecuteWithParam(float delay);

  // The level runs: it has had its first tap, and the player is not dead.
  bool InPlay() const { return !waiting_ && !dead; }

 private:
  void Jump();
  void StartLevel();

  engine::Rigidbody2D* body_ = nullptr;
  engine::AudioSource* audio_ = nullptr;
  bool waiting_ = true;  // for the first tap, the level frozen
};
