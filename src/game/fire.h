#pragma once
#include "engine/core/component.h"

// An effect that switches its object off 0.3 s of game time after each time it is enabled.
class Fire : public engine::Cloneable<Fire> {
 public:
  static constexpr float kLifetime = 0.3f;

  double _time = 0;  // the game time at which it switches off

  void OnEnable() override;
  void FixedUpdate() override;
};
