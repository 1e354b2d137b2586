#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

// One pillar pair: it enters at local x distance with a random height, moves left in every
// physics step until it has passed -distance, and kills the bird that enters its triggers
// while it moves.
class ZhuZiScript : public engine::Cloneable<ZhuZiScript> {
 public:
  static constexpr float kMinHeight = -1.58f;
  static constexpr float kMaxHeight = 2.07f;
  static constexpr float kParkFactor = 10;

  float speed = 0.05f;  // world units per physics step
  bool canMove = true;  // false: stopped, idle and harmless
  float distance = 5;
  engine::Vector2 position;

  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void RandomHeight();  // at the entry, at a random height
  void Reset();         // parked off screen, stopped
};
