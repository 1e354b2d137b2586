#pragma once
#include <cstddef>

namespace engine {

// Steps every running tween; called once per frame.
class Tweens {
 public:
  static void Update(float deltaTime, float unscaledDeltaTime);
  static void Reset();                 // kills every tween
  static std::size_t ActiveCount();
};

}  // namespace engine
