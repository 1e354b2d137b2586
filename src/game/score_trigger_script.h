#pragma once
#include "engine/core/component.h"

// A trigger between the pillars of a pair: every bird that enters it scores a point and plays
// the score sound.
class ScoreTriggerScript : public engine::Cloneable<ScoreTriggerScript> {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
