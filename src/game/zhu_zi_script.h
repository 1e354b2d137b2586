#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}

// One pillar pair: it enters at local x distance with a random height, moves left in every
// physics step until it has passed -distance, and kills the bird that enters its triggers
// while it moves. It moves as a kinematic body of its object, at speed per step along its own
// axes, given as the body's velocity (a pair is not put in place step by step).
class ZhuZiScript : public engine::Cloneable<ZhuZiScript> {
 public:
  static constexpr float kMinHeight = -1.58f;
  static constexpr float kMaxHeight = 2.07f;
  static constexpr float kParkFactor = 10;

  float speed = 0.05f;  // world units per physics step
  bool canMove = true;  // false: stopped, idle and harmless
  float distance = 5;
  engine::Vector2 position;

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void RandomHeight();  // at the entry, at a random height
  void Reset();         // parked off screen, stopped
  // The box colliders of the pair's own object (its pillars), as it had them when it woke.
  const std::vector<const engine::BoxCollider2D*>& boxes() const { return boxes_; }

 private:
  engine::Rigidbody2D* body_ = nullptr;
  std::vector<const engine::BoxCollider2D*> boxes_;
};
