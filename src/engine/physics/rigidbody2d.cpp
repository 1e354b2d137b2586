/*
 * Keeps a Box2D body in line with its component. Sync makes the body if there is none and copies
 * settings, pose, velocity and force into it; ApplyMass follows once the colliders are synced, and
 * WriteBack takes pose and velocity back after the step. The link holds the pose last exchanged,
 * which the next Sync hands to FollowTransform.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

b2BodyType ToBox2d(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // Covers a component destroyed without OnDestroy. After OnDestroy both calls find nothing left
  // to do.
  Release();
  PhysicsWorld::Remove(*this);
}

void Rigidbody2D::Awake() { PhysicsWorld::Add(*this); }

void Rigidbody2D::OnDestroy() {
  Release();
  PhysicsWorld::Remove(*this);
}

void Rigidbody2D::SetVelocity(Vector2 velocity) { link_->velocity = velocity; }

// Forces add up until the next Sync hands over their sum.
void Rigidbody2D::AddForce(Vector2 force) { link_->force = link_->force + force; }

void Rigidbody2D::Sync(b2World& world) {
  Link& l = *link_;
  if (!l.body) {
    l.pose = PoseOf(transform());
    b2BodyDef def;
    def.position = {l.pose.position.x, l.pose.position.y};
    def.angle = l.pose.rotation * kDegToRad;
    def.type = ToBox2d(bodyType);
    def.fixedRotation = freezeRotation;
    l.body = world.CreateBody(&def);
    l.massDirty = true;
  }
  b2Body& b = *l.body;
  // SetType and SetFixedRotation make Box2D work out the mass from the fixtures again, which
  // discards the component's own, so both changes mark it dirty.
  if (b.GetType() != ToBox2d(bodyType)) {
    b.SetType(ToBox2d(bodyType));
    l.massDirty = true;
  }
  if (b.IsFixedRotation() != freezeRotation) {
    b.SetFixedRotation(freezeRotation);
    l.massDirty = true;
  }
  if (mass != l.appliedMass) l.massDirty = true;
  b.SetGravityScale(gravityScale);
  bool enabled = isActiveAndEnabled() && simulated_;
  if (b.IsEnabled() != enabled) b.SetEnabled(enabled);
  FollowTransform(b, transform(), l.pose);
  b.SetLinearVelocity({l.velocity.x, l.velocity.y});
  if (l.force.x != 0 || l.force.y != 0) {
    b.ApplyForceToCenter({l.force.x, l.force.y}, true);
    // Box2D holds the force until the world steps; keeping it here as well would apply it again at
    // each sync.
    l.force = {};
  }
}

// Box2D derives mass from the fixtures; the body's own mass replaces it, inertia scaled along.
void Rigidbody2D::ApplyMass() {
  Link& l = *link_;
  if (!l.body || !l.massDirty) return;
  l.massDirty = false;
  l.appliedMass = mass;
  // Only dynamic bodies carry mass. A later change of type marks it dirty again, so nothing is
  // lost by clearing the flag above.
  if (l.body->GetType() != b2_dynamicBody) return;
  l.body->ResetMassData();
  b2MassData data;
  l.body->GetMassData(&data);
  // Fixtures giving mass 2 and inertia 3 with a component mass of 4 end at inertia 6. Fixtures
  // without mass get inertia 0, which avoids dividing by zero.
  data.I *= data.mass > 0 ? mass / data.mass : 0;
  data.mass = mass;
  l.body->SetMassData(&data);
}

void Rigidbody2D::WriteBack() {
  Link& l = *link_;
  if (!l.body) return;
  b2Vec2 v = l.body->GetLinearVelocity();
  // Read before the return below, so it also runs for bodies that do not move their object. A
  // static body reports zero, so a velocity set on it does not last.
  l.velocity = {v.x, v.y};
  if (!l.body->IsEnabled() || l.body->GetType() == b2_staticBody) return;
  Transform& t = transform();
  b2Vec2 p = l.body->GetPosition();
  // Box2D knows only x and y, so the object keeps its own z.
  t.SetPosition({p.x, p.y, t.position().z});
  if (!freezeRotation) t.SetRotation(l.body->GetAngle() / kDegToRad);
  l.pose = PoseOf(t);
}

void Rigidbody2D::Release() {
  Link& l = *link_;
  if (!l.body) return;
  // DestroyBody frees the fixtures too, so their colliders must let go of them while the list can
  // still be walked.
  for (b2Fixture* f = l.body->GetFixtureList(); f; f = f->GetNext()) {
    PhysicsWorld::ColliderOf(*f)->LoseFixture();
  }
  PhysicsWorld::World().DestroyBody(l.body);
  l.body = nullptr;
}

}  // namespace engine
