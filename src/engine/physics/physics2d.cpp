/*
 * Moves the shared Box2D world forward and answers point queries, while PhysicsWorld holds the
 * state. A step first syncs components into Box2D, then advances the world and writes poses back.
 * Contacts recorded on the way wait for a separate call of DispatchContacts. The layer calls check
 * their range here, because PhysicsWorld would quietly take a bad layer for layer 0.
 */
#include "engine/physics/physics2d.h"

#include <string>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_log.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The hit under a point that is nearest to the viewer (lowest z), the earliest made on a tie.
class PointQuery final : public b2QueryCallback {
 public:
  PointQuery(b2Vec2 point, int layerMask) : point_(point), layerMask_(layerMask) {}

  // Box2D calls this for fixtures whose bounding box meets the query box, so TestPoint still has
  // to check the real shape. Returning true keeps the query going, since a later fixture may be
  // nearer.
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = PhysicsWorld::ColliderOf(*fixture);
    // LayerIndex keeps the shift within 0..31. With a mask of 5 (binary 101), layers 0 and 2 pass
    // and layer 1 is skipped.
    int layer = PhysicsWorld::LayerIndex(c->gameObject().layer);
    if (!((static_cast<unsigned>(layerMask_) >> layer) & 1u) || !fixture->TestPoint(point_)) {
      return true;
    }
    if (!best_ || Before(*c, *best_)) best_ = c;
    return true;
  }
  Collider2D* best() const { return best_; }

 private:
  static bool Before(const Collider2D& a, const Collider2D& b) {
    float za = a.transform().position().z, zb = b.transform().position().z;
    if (za != zb) return za < zb;
    // Makes the answer for different objects at one depth independent of the order in which Box2D
    // reports them.
    return a.gameObject().serial() < b.gameObject().serial();
  }

  b2Vec2 point_;
  int layerMask_;
  Collider2D* best_ = nullptr;
};

bool CheckLayer(int layer) {
  if (layer >= 0 && layer < PhysicsWorld::kLayerCount) return true;
  Log::Error("physics layer out of range: " + std::to_string(layer));
  return false;
}

}  // namespace

void Physics2D::Step(float seconds) {
  b2World& world = PhysicsWorld::World();
  PhysicsWorld::Sync();
  if (seconds > 0) world.Step(seconds, kVelocityIterations, kPositionIterations);
  PhysicsWorld::WriteBack();
}

void Physics2D::DispatchContacts() { PhysicsWorld::contacts().Dispatch(); }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  // Objects may have moved since the last step; without this the query would see their old places.
  PhysicsWorld::Sync();
  PointQuery query({point.x, point.y}, layerMask);
  b2AABB box;
  box.lowerBound = {point.x, point.y};
  box.upperBound = {point.x, point.y};
  PhysicsWorld::World().QueryAABB(&query, box);
  return query.best();
}

void Physics2D::Reset() { PhysicsWorld::Reset(); }

Vector2 Physics2D::gravity() { return PhysicsWorld::gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld::SetGravity(gravity); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // The && stops at the first bad layer, so two bad ones give one error line.
  if (CheckLayer(layerA) && CheckLayer(layerB)) {
    PhysicsWorld::SetLayersCollide(layerA, layerB, !ignore);
  }
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return CheckLayer(layerA) && CheckLayer(layerB) && !PhysicsWorld::LayersCollide(layerA, layerB);
}

}  // namespace engine
