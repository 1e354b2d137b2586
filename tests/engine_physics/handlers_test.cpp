#include "physics_fixture.h"

namespace engine::testing {
namespace {

using HandlersTest = PhysicsTest;

// Each bird acts on itself when it lands; the ground must still hear every landing once, and
// nothing may reach an object after it went inactive or away.
TEST_F(HandlersTest, HandlersMayFreezeDeactivateOrDestroyDuringDelivery) {
  Box("ground", {0, 0, 0}, {20, 1});
  Rigidbody2D& frozen = Body("frozen", {-4, 3, 0});
  Rigidbody2D& hidden = Body("hidden", {0, 3, 0});
  Rigidbody2D& doomed = Body("doomed", {4, 3, 0});
  probes[1]->onEnter = [&](Collider2D&) {
    frozen.SetSimulated(false);
    Physics2D::DispatchContacts();  // asked again from inside a delivery: ignored
    EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
  };
  probes[2]->onEnter = [&](Collider2D&) { hidden.gameObject().SetActive(false); };
  probes[3]->onEnter = [&](Collider2D&) { scene.Destroy(doomed.gameObject()); };
  Build();
  for (int i = 0; i < 100; ++i) {
    Run(1);
    scene.FlushDestroyed();  // as at the end of a frame
  }
  std::sort(trace.begin(), trace.end());
  EXPECT_EQ(trace, (Trace{"doomed enter solid ground", "frozen enter solid ground",
                          "frozen exit solid ground", "ground enter solid doomed",
                          "ground enter solid frozen", "ground enter solid hidden",
                          "ground exit solid frozen", "ground exit solid hidden",
                          "hidden enter solid ground"}));
  EXPECT_EQ(scene.FindIncludingInactive("doomed"), nullptr);
}

TEST_F(HandlersTest, ContactsOfObjectsEndedBeforeDeliveryAreDropped) {
  Box("ground", {0, 0, 0}, {10, 1});
  Body("bird", {0, 0.9f, 0});  // overlapping: the first step records a contact
  Build();
  Physics2D::Step(0.02f);
  scene.Clear();  // a scene load between the step and the delivery
  Physics2D::DispatchContacts();
  EXPECT_TRUE(trace.empty());
  Physics2D::Step(0.02f);
  Physics2D::DispatchContacts();
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace engine::testing
