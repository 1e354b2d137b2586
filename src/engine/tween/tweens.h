#pragma once
#include <cstddef>

#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Transform;

// Fast: the shortest way from the current orientation to the target orientation (no full
// turns). Beyond360: the literal way from the current angle to the given angle.
enum class RotateMode { Fast, Beyond360 };

// Tweens: values of transforms and canvas groups driven over time with easing.
//
// A tween reads its start value when it starts and is stepped by Update, in game time unless
// set unscaled. Tweens complete in start order within one Update; the end value is written
// exactly. A tween of duration 0 (or less) completes at the next Update, so that its builder
// calls still apply. Tweens started during an Update (by a completion callback) are first
// stepped by the next Update. Several tweens on one value all run; the last started writes last.
// A tween whose driven object is destroyed kills itself (without its callback).
class Tweens {
 public:
  // Moves one world axis of T to TO.
  static Tween MoveX(Transform& t, float to, float seconds);
  static Tween MoveY(Transform& t, float to, float seconds);
  // Rotates T about z (world) to TO degrees; it ends at exactly that orientation (Fast: the
  // angle written is TO brought into (-180, 180]; Beyond360: TO itself).
  static Tween Rotate(Transform& t, float toDegrees, float seconds,
                      RotateMode mode = RotateMode::Fast);
  static Tween Fade(CanvasGroup& group, float toAlpha, float seconds);

  static bool IsActive(Tween tween);
  // Ends a running tween; with COMPLETE it first jumps to its end value and calls its callback.
  static void Kill(Tween tween, bool complete = false);
  // Kills (without callbacks) every tween whose target identity is TARGET.
  static void KillTarget(const void* target);
  // Kills (without callbacks) every tween that drives a transform or group of OBJECT.
  static void KillObject(const GameObject& object);

  // Steps every running tween; called once per frame.
  static void Update(float deltaTime, float unscaledDeltaTime);
  static void Reset();  // kills every tween
  static std::size_t ActiveCount();
};

}  // namespace engine
