#pragma once
#include "engine/core/component.h"

// The ground: a bird that reaches it dies there, and slides away with the ground while another
// bird in play lives; the last one ends the game.
class Ground : public engine::Cloneable<Ground> {
 public:
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Touched(engine::GameObject& other, const char* kind);
  void Die(engine::Transform& trans);
  float SlideSpeed() const;  // the ground's horizontal texture speed
};
