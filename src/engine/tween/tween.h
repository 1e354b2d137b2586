#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

// A handle to a started tween. Once the tween completes or is killed the handle refers to
// nothing: its calls do nothing, even after the tween's pooled record serves a new tween.
class Tween {
 public:
  Tween() = default;  // refers to nothing

  Tween SetEase(Ease ease) const;  // default OutQuad
  // Called once when the tween completes, never when it is killed. With libstdc++ a callable of
  // up to 16 bytes that is trivially copyable (e.g. a lambda capturing two pointers) is stored
  // without a heap allocation.
  Tween OnComplete(std::function<void()> call) const;
  // The identity that Tweens::KillTarget matches; by default the driven transform or canvas
  // group. A null target is matched by nothing.
  Tween SetTarget(const void* target) const;
  // Runs on real time instead of game time (the time scale does not touch it).
  Tween SetUpdateUnscaled(bool unscaled = true) const;

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenPool;
  Tween(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // records start at 1, so 0 matches none
};

}  // namespace engine
