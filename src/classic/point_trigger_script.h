#pragma once
#include "engine/core/component.h"

// A point's trigger: a bird that enters it scores (while a game runs), hears the point sound,
// and the point, the trigger's parent, vanishes.
class PointTriggerScript : public engine::Cloneable<PointTriggerScript> {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
