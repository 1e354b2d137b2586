#pragma once
#include "engine/core/math.h"
#include "engine/core/transform.h"

class b2Body;

namespace engine {

// The part of an object's world pose that a 2D body takes: position and rotation about z.
struct BodyPose {
  Vector2 position;
  float rotation = 0;  // degrees
  bool operator==(const BodyPose&) const = default;
};

inline BodyPose PoseOf(const Transform& t) {
  Vector3 p = t.position();
  return {{p.x, p.y}, t.rotation()};
}
Vector2 RotateBy(Vector2 v, float degrees);

// Puts BODY at its object's pose when the object has moved since LAST (by code or with a
// parent); LAST becomes the pose taken.
void FollowTransform(b2Body& body, const Transform& t, BodyPose& last);

}  // namespace engine
