/*
 * Holds the one physics world with its registered bodies and colliders, gravity and layer table,
 * all in a single static state. The world is built on first use and can be dropped by Reset while
 * the components stay alive. Around a step, Sync carries component settings into the world and
 * WriteBack carries results out.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/physics/collider2d.h"
#include "engine/physics/contact_log.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

// Layers decide which fixtures may touch (Box2D's own filter bits are too few for 32 layers).
class LayerFilter final : public b2ContactFilter {
 public:
  // Compares the layers stored in the colliders' links. Every fixture in this world must carry its
  // collider as user data.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return PhysicsWorld::LayersCollide(PhysicsWorld::ColliderOf(*a)->link_->layer,
                                       PhysicsWorld::ColliderOf(*b)->link_->layer);
  }
};

namespace {

constexpr Vector2 kDefaultGravity{0, -9.81f};
constexpr std::uint32_t kAllLayers = 0xffffffffu;

struct State {
  // The listener and filter outlive the world that calls them.
  ContactLog contacts;
  LayerFilter filter;
  // Members are destroyed in reverse order, so the world goes before the filter and listener above
  // it.
  std::unique_ptr<b2World> world;
  // Not owned: a component must be removed before it dies.
  std::vector<Rigidbody2D*> bodies;
  std::vector<Collider2D*> colliders;
  Vector2 gravity = kDefaultGravity;
  // Bit b of row a says whether layers a and b touch; both halves of the table are kept equal.
  std::array<std::uint32_t, PhysicsWorld::kLayerCount> collides = Everything();
  unsigned layerVersion = 0;

  static std::array<std::uint32_t, PhysicsWorld::kLayerCount> Everything() {
    std::array<std::uint32_t, PhysicsWorld::kLayerCount> all;
    all.fill(kAllLayers);
    return all;
  }
};

State& state() {
  static State s;
  return s;
}

}  // namespace

b2World& PhysicsWorld::World() {
  State& s = state();
  if (!s.world) {
    s.world = std::make_unique<b2World>(b2Vec2{s.gravity.x, s.gravity.y});
    s.world->SetContactListener(&s.contacts);
    s.world->SetContactFilter(&s.filter);
    // Bodies never sleep: a sleeping body would miss a collider moved onto it or switched.
    s.world->SetAllowSleeping(false);
  }
  return *s.world;
}

b2World* PhysicsWorld::Existing() { return state().world.get(); }

// Components let go of their Box2D pointers before the world is freed. The layer version is raised
// rather than zeroed, so a number kept from earlier cannot match by chance.
void PhysicsWorld::Reset() {
  State& s = state();
  for (Rigidbody2D* b : s.bodies) b->Forget();
  for (Collider2D* c : s.colliders) c->Forget();
  s.world.reset();
  s.contacts.Clear();
  s.gravity = kDefaultGravity;
  s.collides = State::Everything();
  ++s.layerVersion;
}

void PhysicsWorld::Add(Rigidbody2D& body) {
  if (body.link_->registered) return;
  body.link_->registered = true;
  state().bodies.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  if (!body.link_->registered) return;
  body.link_->registered = false;
  std::erase(state().bodies, &body);
}

void PhysicsWorld::Add(Collider2D& collider) {
  if (collider.link_->registered) return;
  collider.link_->registered = true;
  state().colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider2D& collider) {
  if (!collider.link_->registered) return;
  collider.link_->registered = false;
  std::erase(state().colliders, &collider);
  state().contacts.Forget(collider);
}

// Bodies come first so that colliders can attach to them, and mass last because adding a fixture
// can make Box2D recompute it. Neither list may change during these loops.
void PhysicsWorld::Sync() {
  State& s = state();
  b2World& world = World();
  for (Rigidbody2D* b : s.bodies) b->Sync(world);
  for (Collider2D* c : s.colliders) c->Sync(world);
  for (Rigidbody2D* b : s.bodies) b->ApplyMass();
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody2D* b : state().bodies) b->WriteBack();
}

ContactLog& PhysicsWorld::contacts() { return state().contacts; }

Collider2D* PhysicsWorld::ColliderOf(b2Fixture& fixture) {
  return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

Vector2 PhysicsWorld::gravity() { return state().gravity; }

void PhysicsWorld::SetGravity(Vector2 gravity) {
  State& s = state();
  s.gravity = gravity;
  // Without a world the stored value is enough, as World() starts from it.
  if (s.world) s.world->SetGravity({gravity.x, gravity.y});
}

bool PhysicsWorld::LayersCollide(int a, int b) {
  return (state().collides[LayerIndex(a)] >> LayerIndex(b)) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  State& s = state();
  a = LayerIndex(a);
  b = LayerIndex(b);
  if (LayersCollide(a, b) == collide) return;
  // The bit is known to differ here, so flipping sets it. Layers 3 and 5 flip bit 5 of row 3 and
  // bit 3 of row 5; for a layer with itself, a second flip would undo the first.
  s.collides[a] ^= 1u << b;
  if (a != b) s.collides[b] ^= 1u << a;
  ++s.layerVersion;
}

unsigned PhysicsWorld::layerVersion() { return state().layerVersion; }

}  // namespace engine
