#pragma once
#include "engine/physics/collider2d.h"

namespace engine {

// A box collider; size and offset are in the object's local units, scaled by its world scale.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  Vector2 offset;

  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<BoxCollider2D>(*this);
  }

 protected:
  LocalBox Box() const override { return {offset, size}; }
};

}  // namespace engine
