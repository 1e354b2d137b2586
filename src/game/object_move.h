#pragma once
#include "engine/core/component.h"

// Drifts its object left in every physics step and destroys it past the left of the screen.
class ObjectMove : public engine::Cloneable<ObjectMove> {
 public:
  static constexpr float kStep = 0.03f;
  static constexpr float kEndX = -7.5f;

  void FixedUpdate() override;
};
