#pragma once
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;

// A solid contact as one of its two objects sees it.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other object's collider
  Collider2D* otherCollider = nullptr;  // this object's collider
  GameObject* gameObject = nullptr;     // the other object
  Vector2 relativeVelocity;             // the other body's velocity less this one's, at the contact
};

}  // namespace engine
