#pragma once
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/core/math.h"

namespace engine {

class Collider2D;

// Contacts as Box2D reports them during a step (recorded only), delivered afterwards to the
// components of both objects. The buffers start with room for many contacts a step and keep
// their capacity, so a steady game allocates nothing here.
class ContactLog final : public b2ContactListener {
 public:
  ContactLog();
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // A contact that changes kind (solid to trigger or back) without coming apart.
  void RecordKindChange(b2Fixture& a, b2Fixture& b, bool wasTrigger);
  // Drops every pending contact naming COLLIDER, which is going away.
  void Forget(const Collider2D& collider);
  // Delivers what was recorded before this call; contacts recorded meanwhile wait for the next.
  void Dispatch();
  void Clear();

 private:
  struct Event {
    Collider2D* a;
    Collider2D* b;
    Vector2 velocityA;
    Vector2 velocityB;
    bool trigger;
    bool begin;
  };

  // The event at I is still to be delivered (its colliders are alive and the log not cleared).
  bool Pending(std::size_t i) const { return i < delivering_.size() && delivering_[i].a; }
  void Record(b2Fixture& a, b2Fixture& b, bool trigger, bool begin);
  static void Deliver(Collider2D& self, Collider2D& other, Vector2 selfVelocity,
                      Vector2 otherVelocity, bool trigger, bool begin);

  std::vector<Event> recorded_;
  std::vector<Event> delivering_;
  bool dispatching_ = false;
};

}  // namespace engine
