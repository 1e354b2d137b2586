/*
 * Rotates vectors and moves Box2D bodies to their objects' poses, turning degrees into radians.
 */
#include "engine/physics/body_pose.h"

#include <box2d/b2_body.h>

#include "engine/core/transform.h"

namespace engine {

Vector2 RotateBy(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  float r = degrees * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void FollowTransform(b2Body& body, const Transform& t, BodyPose& last) {
  BodyPose now = PoseOf(t);
  // An object that has not moved leaves its body alone, so simulated motion is not overwritten.
  if (now == last) return;
  last = now;
  body.SetTransform({now.position.x, now.position.y}, now.rotation * kDegToRad);
}

}  // namespace engine
