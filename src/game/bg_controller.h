#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

// Moves its object a fixed step along its own x axis every frame and puts it back at its start
// once it has passed weiyi - 6.77 to the left.
class bgController : public engine::Cloneable<bgController> {
 public:
  engine::Vector3 startPos;
  float speed = -0.2f;  // world units per frame
  float weiyi = 0;
  bool isMove = true;

  static constexpr float kLoopLength = 6.77f;

  void Start() override;
  void Update() override;
};
