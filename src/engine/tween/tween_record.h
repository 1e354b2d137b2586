#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class CanvasGroup;
class GameObject;
class Transform;

enum class TweenKind : std::uint8_t { MoveX, MoveY, Rotate, Fade };

// A record by slot and generation: it refers to nothing once the record's generation moved on
// (records start at generation 1, so the default refers to nothing).
struct TweenEntry {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

// One tween's state. The value runs from `from` to `to` along the eased progress; at
// completion `end` is written as is (the exact end value, free of rounding on the way).
struct TweenState {
  std::uint32_t generation = 1;  // bumped each time the record is freed
  TweenKind kind = TweenKind::MoveX;
  Ease ease = Ease::OutQuad;
  bool unscaled = false;
  Transform* transform = nullptr;  // moves and rotations
  CanvasGroup* group = nullptr;    // fades
  const GameObject* object = nullptr;  // owner of the driven transform or group
  const void* target = nullptr;
  float from = 0, to = 0, end = 0;
  float duration = 0, elapsed = 0;
  TweenEntry next;                 // the tween started next on the same value, if any
  TweenEntry prev;                 // the one whose next this is, if any
  bool parked = false;             // held back and off the start-order list (see TweenPool)
  std::uint64_t seq = 0;           // its place in start order
  std::uint64_t firstStep = 0;     // the update that steps it first
  std::uint64_t steppedAt = 0;     // the update that stepped it last
};

// A tween's state and its callback, kept apart so that a record is cleared without touching
// the callback (empty once the record is freed).
struct TweenRecord : TweenState {
  std::function<void()> onComplete;
};

// Writes the value for raw progress T in [0, 1).
void Advance(TweenRecord& r, float t);
// Writes the end value.
void Finish(TweenRecord& r);

}  // namespace engine
