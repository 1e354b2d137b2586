#pragma once
#include "engine/core/math.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class ContactLog;
class Rigidbody2D;

// The shared state behind Physics2D: the Box2D world (made on first use), the registered
// bodies and colliders, the contact log and the layer matrix.
class PhysicsWorld {
 public:
  static constexpr int kLayerCount = 32;

  static b2World& World();
  static b2World* Existing();
  // Destroys the world; registered components forget their handles and rebuild in a new
  // world when next synced. Gravity and layers go back to their defaults.
  static void Reset();

  static void Add(Rigidbody2D& body);
  static void Remove(Rigidbody2D& body);
  static void Add(Collider2D& collider);
  static void Remove(Collider2D& collider);

  // Bodies and fixtures take their components' settings and their objects' poses.
  static void Sync();
  // Simulated bodies write their poses and velocities back to their objects.
  static void WriteBack();

  static ContactLog& contacts();
  static Collider2D* ColliderOf(b2Fixture& fixture);

  static Vector2 gravity();
  static void SetGravity(Vector2 gravity);

  // A layer out of 0..31 counts as layer 0.
  static int LayerIndex(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }
  static bool LayersCollide(int a, int b);
  static void SetLayersCollide(int a, int b, bool collide);
  static unsigned layerVersion();  // changes whenever the matrix does
};

}  // namespace engine
