/*
 * Records contact begins and ends as Box2D reports them and hands them to components later, in
 * Dispatch. Two buffers make this work: callbacks append to recorded_, while Dispatch swaps that
 * into delivering_ and walks it, calling both sides of each pair. Forget must run before a
 * collider's memory goes, as events hold plain pointers.
 */
#include "engine/physics/contact_log.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

constexpr std::size_t kInitialEvents = 64;

Vector2 VelocityOf(const b2Fixture& f) {
  b2Vec2 v = f.GetBody()->GetLinearVelocity();
  return {v.x, v.y};
}

}  // namespace

ContactLog::ContactLog() {
  recorded_.reserve(kInitialEvents);
  delivering_.reserve(kInitialEvents);
}

void ContactLog::BeginContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  // One sensor is enough to make the pair a trigger contact.
  Record(a, b, a.IsSensor() || b.IsSensor(), true);
}

void ContactLog::EndContact(b2Contact* contact) {
  b2Fixture& a = *contact->GetFixtureA();
  b2Fixture& b = *contact->GetFixtureB();
  Record(a, b, a.IsSensor() || b.IsSensor(), false);
}

void ContactLog::RecordKindChange(b2Fixture& a, b2Fixture& b, bool wasTrigger) {
  // The old kind ends before the new one begins, so handlers see a matching exit before the enter.
  Record(a, b, wasTrigger, false);
  Record(a, b, !wasTrigger, true);
}

void ContactLog::Record(b2Fixture& a, b2Fixture& b, bool trigger, bool begin) {
  // Velocities are copied now, so handlers get those from the time of recording, not of delivery.
  recorded_.push_back({PhysicsWorld::ColliderOf(a), PhysicsWorld::ColliderOf(b), VelocityOf(a),
                       VelocityOf(b), trigger, begin});
}

void ContactLog::Forget(const Collider2D& collider) {
  for (std::vector<Event>* events : {&recorded_, &delivering_}) {
    for (Event& e : *events) {
      // Events are blanked rather than erased, because Dispatch may be walking the list by index
      // when a handler destroys a collider.
      if (e.a == &collider || e.b == &collider) e.a = e.b = nullptr;
    }
  }
}

void ContactLog::Dispatch() {
  if (dispatching_) return;  // a handler asked again: the outer delivery goes on
  dispatching_ = true;
  // Contacts that handlers cause land in recorded_ and wait for the next Dispatch. The swap also
  // keeps both buffers' capacity.
  delivering_.swap(recorded_);
  // Handlers may change anything, so each side is looked up afresh before it is called.
  for (std::size_t i = 0; i < delivering_.size(); ++i) {
    if (!Pending(i)) continue;
    // A copy, so that the values outlast changes to the list made by a handler.
    Event e = delivering_[i];
    Deliver(*e.a, *e.b, e.velocityA, e.velocityB, e.trigger, e.begin);
    // The first side's handlers may have destroyed either collider.
    if (!Pending(i)) continue;
    Deliver(*e.b, *e.a, e.velocityB, e.velocityA, e.trigger, e.begin);
  }
  delivering_.clear();
  dispatching_ = false;
}

void ContactLog::Deliver(Collider2D& self, Collider2D& other, Vector2 selfVelocity,
                         Vector2 otherVelocity, bool trigger, bool begin) {
  GameObject& object = self.gameObject();
  // Velocity is seen from SELF: with the other at (3, 0) and self at (1, 0) it is (2, 0), and the
  // second delivery gets (-2, 0).
  Collision2D collision{&other, &self, &other.gameObject(), otherVelocity - selfVelocity};
  // Goes by index and reads the size each time, since a handler may add components and move the
  // list's storage.
  for (std::size_t j = 0; j < object.components().size(); ++j) {
    Component& c = *object.components()[j];
    if (!Lifecycle::IsLive(c)) continue;
    if (trigger) {
      begin ? c.OnTriggerEnter2D(other) : c.OnTriggerExit2D(other);
    } else {
      begin ? c.OnCollisionEnter2D(collision) : c.OnCollisionExit2D(collision);
    }
  }
}

void ContactLog::Clear() {
  recorded_.clear();
  delivering_.clear();
}

}  // namespace engine
