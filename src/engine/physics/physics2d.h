#pragma once
#include "engine/core/math.h"

namespace engine {

class Collider2D;

// The 2D physics world of the running scene (1 world unit = 1 metre).
class Physics2D {
 public:
  // One step: bodies take their objects' poses, the world steps, simulated bodies write back.
  static void Step(float seconds);
  // Contact calls of the last step to the components of both objects.
  static void DispatchContacts();
  // The collider under a world point, or nothing.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = ~0);
  static void Reset();

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  // Layers that never touch each other.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
