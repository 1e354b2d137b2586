#pragma once
#include "engine/core/math.h"

namespace engine {

class Collider2D;

// The 2D physics world of the running scene (1 world unit = 1 metre).
class Physics2D {
 public:
  // One step: bodies take their components' settings and their objects' poses, the world
  // steps (not for SECONDS of 0 or less), simulated bodies write back.
  static void Step(float seconds);
  // Contact calls recorded since the last delivery, to the live components of both objects.
  static void DispatchContacts();
  // The collider under a world point (triggers included) on a layer of LAYERMASK, the one
  // nearest to the viewer (lowest z) when several are; or nothing.
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = ~0);
  // Drops the world and undelivered contacts; gravity and layers go back to their defaults.
  // Components still alive build their bodies again in the next step.
  static void Reset();

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);
  // Layers (0..31) that never touch each other; others are refused with an error line.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
