#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/reset_on_copy.h"
#include "engine/core/bounds.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

class Rigidbody2D;

// A collider's box in its object's local space, before the object's scale.
struct LocalBox {
  Vector2 center;
  Vector2 size;
};

// A collider: solid, or a trigger that reports overlaps and stops nothing. It sits on the
// Rigidbody2D of its object or of the nearest ancestor that has one; without one it is static
// and follows its object. Changes take effect at the next physics step.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }
  Bounds bounds() const;  // world box around the collider, from its object's current pose
  Rigidbody2D* attachedRigidbody() const;

  void Awake() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;  // a copy gets fixtures of its own
  virtual LocalBox Box() const = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class LayerFilter;

  // The box as placed on its body: centre and rotation in the body's frame, half sizes in metres.
  struct Placement {
    Vector2 center;
    Vector2 half;
    float angle = 0;  // degrees
    bool operator==(const Placement&) const = default;
  };
  struct Link {
    b2Fixture* fixture = nullptr;
    b2Body* ownBody = nullptr;       // the static body of a collider without a rigid body
    Rigidbody2D* carrier = nullptr;  // the rigid body the fixture sits on
    Placement placement;
    BodyPose ownPose;
    int layer = 0;
    unsigned layerVersion = 0;
    bool registered = false;
  };

  void Sync(b2World& world);
  b2Body& OwnBody(b2World& world);
  Placement PlaceOn(const Transform& host) const;
  void MakeFixture(b2Body& host, Rigidbody2D* carrier, const Placement& placement);
  void SyncSensor();
  void SyncLayer();
  void DropFixture();
  void Release();      // fixture and own body leave the world
  void LoseFixture();  // the carrier's body went away with the fixture
  void Forget();       // the world went away

  bool isTrigger_ = false;
  ResetOnCopy<Link> link_;
};

}  // namespace engine
