/*
 * Keeps one Box2D fixture in step with each collider. Sync compares the wanted state with what
 * link_ remembers: it picks the host body (the carrier's or a static one of its own), works out
 * the box in that body's frame, rebuilds the fixture if either changed, then updates sensor flag
 * and layer in place. Fixtures and own bodies must leave through DropFixture and Release while the
 * world exists; LoseFixture and Forget just clear pointers to things Box2D has already destroyed.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <box2d/b2_body.h>
#include <box2d/b2_common.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/core/game_object.h"
#include "engine/physics/contact_log.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

// Box2D cannot take a box without area; thinner ones are made this thick (NaN included).
float HalfExtent(float half) {
  constexpr float kMinHalf = b2_linearSlop;
  return half >= kMinHalf ? half : kMinHalf;
}

constexpr float kFriction = 0.4f;

}  // namespace

Collider2D::~Collider2D() {
  // Covers a collider that dies without OnDestroy. After OnDestroy the pointers are null and
  // Release does nothing.
  Release();
  PhysicsWorld::Remove(*this);
}

void Collider2D::Awake() { PhysicsWorld::Add(*this); }

void Collider2D::OnDestroy() {
  Release();
  PhysicsWorld::Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // The walk starts at this object, so its own rigid body wins over an ancestor's.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (auto* body = t->gameObject().GetComponent<Rigidbody2D>()) return body;
  }
  return nullptr;
}

Bounds Collider2D::bounds() const {
  LocalBox box = Box();
  // All four corners are needed because the object may be rotated: a 1 x 1 box turned by 45
  // degrees has bounds about 1.41 wide.
  Vector3 corners[4];
  int n = 0;
  for (float sx : {-0.5f, 0.5f}) {
    for (float sy : {-0.5f, 0.5f}) {
      corners[n++] = {box.center.x + sx * box.size.x, box.center.y + sy * box.size.y, 0};
    }
  }
  transform().TransformPoints(corners, n);
  // Starting from infinities lets the first corner set both limits.
  Vector3 low{INFINITY, INFINITY, 0}, high{-INFINITY, -INFINITY, 0};
  for (const Vector3& p : corners) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
  }
  Vector3 center = (low + high) * 0.5f;
  center.z = transform().position().z;
  return {center, high - low};
}

void Collider2D::Sync(b2World& world) {
  // An inactive or disabled collider leaves the world; the next Sync after it is enabled builds it
  // anew.
  if (!isActiveAndEnabled()) return Release();
  Link& l = *link_;
  Rigidbody2D* carrier = attachedRigidbody();
  if (carrier && !carrier->link_->body) carrier = nullptr;  // not awake yet: static for now
  b2Body& host = carrier ? *carrier->link_->body : OwnBody(world);
  Placement placement = PlaceOn(carrier ? carrier->transform() : transform());
  // A fixture cannot move to another body, and a new placement needs a new shape, so both cases
  // rebuild it. This has to come before the own body is destroyed below, which would take the
  // fixture with it and leave its pointer dangling.
  if (l.fixture && (l.fixture->GetBody() != &host || !(placement == l.placement))) DropFixture();
  if (carrier && l.ownBody) {
    world.DestroyBody(l.ownBody);
    l.ownBody = nullptr;
  }
  if (!l.fixture) MakeFixture(host, carrier, placement);
  SyncSensor();
  SyncLayer();
}

b2Body& Collider2D::OwnBody(b2World& world) {
  Link& l = *link_;
  if (l.ownBody) {
    // The fixture stays on the body while the object moves; a rebuild is needed only if the scale
    // or box changes.
    FollowTransform(*l.ownBody, transform(), l.ownPose);
    return *l.ownBody;
  }
  l.ownPose = PoseOf(transform());
  b2BodyDef def;
  def.type = b2_staticBody;
  def.position = {l.ownPose.position.x, l.ownPose.position.y};
  def.angle = l.ownPose.rotation * kDegToRad;
  l.ownBody = world.CreateBody(&def);
  return *l.ownBody;
}

// The box in the frame of HOST (this object or the ancestor with the body), from local values
// only, so that it stays bit for bit the same while the objects move together.
Collider2D::Placement Collider2D::PlaceOn(const Transform& host) const {
  LocalBox box = Box();
  Placement p{box.center, {std::abs(box.size.x) * 0.5f, std::abs(box.size.y) * 0.5f}, 0};
  // Each step applies one object's scale, rotation and position, from this object up to but not
  // including HOST. A centre (1, 0) under scale 2, rotation 90 and position (3, 0) becomes (2, 0),
  // then (0, 2), then (3, 2).
  for (const Transform* t = &transform(); t && t != &host; t = t->parent()) {
    Vector3 s = t->localScale(), at = t->localPosition();
    p.center = RotateBy({p.center.x * s.x, p.center.y * s.y}, t->localRotation()) +
               Vector2{at.x, at.y};
    p.half = {p.half.x * std::abs(s.x), p.half.y * std::abs(s.y)};
    p.angle += t->localRotation();
  }
  // A body has a position and rotation but no scale, so the host's world scale goes into the box
  // while its pose is left to the body.
  Vector3 s = host.lossyScale();
  p.center = {p.center.x * s.x, p.center.y * s.y};
  p.half = {HalfExtent(p.half.x * std::abs(s.x)), HalfExtent(p.half.y * std::abs(s.y))};
  return p;
}

void Collider2D::MakeFixture(b2Body& host, Rigidbody2D* carrier, const Placement& placement) {
  b2PolygonShape shape;
  shape.SetAsBox(placement.half.x, placement.half.y, {placement.center.x, placement.center.y},
                 placement.angle * kDegToRad);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1;
  def.friction = kFriction;
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  Link& l = *link_;
  l.layer = PhysicsWorld::LayerIndex(gameObject().layer);  // read by the filter at once
  l.layerVersion = PhysicsWorld::layerVersion();
  l.fixture = host.CreateFixture(&def);
  l.carrier = carrier;
  l.placement = placement;
  // Another fixture changes the body's mass, so the carrier is marked for a new mass computation.
  if (carrier) carrier->link_->massDirty = true;
}

// Box2D keeps a touching contact when a fixture turns sensor or back, and reports nothing:
// such contacts end as their old kind and begin as their new one here.
void Collider2D::SyncSensor() {
  b2Fixture& f = *link_->fixture;
  if (f.IsSensor() == isTrigger_) return;
  for (b2ContactEdge* e = f.GetBody()->GetContactList(); e; e = e->next) {
    b2Contact& c = *e->contact;
    b2Fixture* other = c.GetFixtureA() == &f ? c.GetFixtureB()
                       : c.GetFixtureB() == &f ? c.GetFixtureA() : nullptr;
    // A pair whose other side is a sensor is a trigger pair before and after the change, so
    // nothing is recorded for it.
    if (other && c.IsTouching() && !other->IsSensor()) {
      PhysicsWorld::contacts().RecordKindChange(*c.GetFixtureA(), *c.GetFixtureB(), f.IsSensor());
    }
  }
  // Set last, because the loop above reads the old flag as the old kind.
  f.SetSensor(isTrigger_);
}

void Collider2D::SyncLayer() {
  Link& l = *link_;
  int layer = PhysicsWorld::LayerIndex(gameObject().layer);
  unsigned version = PhysicsWorld::layerVersion();
  // The version is compared too, so a change in the layer setup refilters fixtures whose own layer
  // stayed the same.
  if (layer == l.layer && version == l.layerVersion) return;
  l.layer = layer;
  l.layerVersion = version;
  l.fixture->Refilter();
}

void Collider2D::DropFixture() {
  Link& l = *link_;
  if (!l.fixture) return;
  // The carrier is marked while the link still names it; it is cleared below.
  if (l.carrier) l.carrier->link_->massDirty = true;
  l.fixture->GetBody()->DestroyFixture(l.fixture);
  l.fixture = nullptr;
  l.carrier = nullptr;
}

void Collider2D::Release() {
  // The fixture goes first: destroying the body would free it and leave its pointer dangling.
  DropFixture();
  Link& l = *link_;
  if (l.ownBody) {
    PhysicsWorld::World().DestroyBody(l.ownBody);
    l.ownBody = nullptr;
  }
}

// Makes no Box2D call, since the fixture no longer exists.
void Collider2D::LoseFixture() {
  link_->fixture = nullptr;
  link_->carrier = nullptr;
}

void Collider2D::Forget() {
  LoseFixture();
  link_->ownBody = nullptr;
}

}  // namespace engine
