#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/reset_on_copy.h"

class b2Body;
class b2World;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// A 2D body: the colliders on its object and below it move with it. A simulated body writes
// its pose to the object after each physics step; an object moved by code takes its body along
// before the next step. Settings take effect at the next step.
class Rigidbody2D : public Cloneable<Rigidbody2D> {
 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D&) = default;  // a copy gets a body of its own, at rest
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  float mass = 1;
  bool freezeRotation = true;

  Vector2 velocity() const { return link_->velocity; }
  void SetVelocity(Vector2 velocity);  // replaces the velocity
  void AddForce(Vector2 force);        // acts over the next step
  // Off: the body is frozen where it is, keeps its velocity and touches nothing.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated) { simulated_ = simulated; }

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;

  struct Link {
    b2Body* body = nullptr;
    Vector2 velocity;
    Vector2 force;
    float appliedMass = 0;
    bool massDirty = false;
    bool registered = false;
    BodyPose pose;
  };

  void Sync(b2World& world);  // body settings and pose from the component and its object
  void ApplyMass();
  void WriteBack();           // pose and velocity from the body after a step
  void Release();             // the body leaves the world
  void Forget() { link_->body = nullptr; }  // the world went away

  bool simulated_ = true;
  ResetOnCopy<Link> link_;
};

}  // namespace engine
