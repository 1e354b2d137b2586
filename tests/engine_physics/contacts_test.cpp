/*
 * Drives falling, moved and frozen bodies through Physics2D and checks which contact calls reach
 * each side. A test places boxes and bodies, wakes them with Build(), then calls Run(n), which
 * pairs a 0.02 s step with a delivery, so Run(150) covers 3 s. Probes append what they hear to the
 * shared trace, and the tests compare that trace and the final positions. The probes vector fills
 * in creation order, so placing a new box ahead of another shifts the indexes used here.
 */
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using ContactsTest = PhysicsTest;

TEST_F(ContactsTest, FallingBodyLandsOnSolidBoxAndBothSidesHearItOnce) {
  BoxCollider2D& ground = Box("ground", {0, 0, 0}, {10, 1});
  Rigidbody2D& bird = Body("bird", {0, 3, 0});
  Build();
  Run(150);
  // The ground's top is at 0.5 and the bird's half height is 0.5, so its centre rests at 1.0.
  EXPECT_NEAR(Y(bird), 1.0f, 0.05f) << "rests on top of the ground";
  EXPECT_NEAR(bird.velocity().y, 0.0f, 0.05f);
  // One enter for each side and no exit: resting on the ground must not end and restart the
  // contact.
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "ground enter solid bird"), trace.end());
  EXPECT_NE(std::find(trace.begin(), trace.end(), "bird enter solid ground"), trace.end());

  const Collision2D& seen = probes[1]->lastCollision;  // the bird's view
  // In the collision a handler receives, collider is the other side and otherCollider is its own.
  EXPECT_EQ(seen.collider, &ground);
  EXPECT_EQ(seen.otherCollider, bird.gameObject().GetComponent<BoxCollider2D>());
  EXPECT_EQ(seen.gameObject, &ground.gameObject());
  // The velocity is that of the other side relative to the bird, so a bird moving down sees a
  // positive y.
  EXPECT_GT(seen.relativeVelocity.y, 5.0f) << "the ground comes up at the falling bird";
}

TEST_F(ContactsTest, BodyPassesThroughTriggerAndBothSidesHearEnterAndExit) {
  Box("zone", {0, 0, 0}, {10, 1}, true);
  Rigidbody2D& bird = Body("bird", {0, 3, 0});
  Build();
  Run(80);
  EXPECT_LT(Y(bird), -2.0f) << "a trigger stops nothing";
  // Sorted because the test does not fix which side hears a contact first.
  std::sort(trace.begin(), trace.end());
  EXPECT_EQ(trace, (Trace{"bird enter trigger zone", "bird exit trigger zone",
                          "zone enter trigger bird", "zone exit trigger bird"}));
}

// A handler turns one side of a solid contact into a trigger: the contact ends as solid and
// goes on as a trigger, the bird falls through the ledge, and what it meets below is a trigger
// contact when the bird itself became a trigger.
struct SwitchCase {
  bool switchBird;
  Trace atFloor;  // what the bird hears below the ledge
};

// GoogleTest finds this by name and uses it to print the parameter in failure messages.
void PrintTo(const SwitchCase& c, std::ostream* out) {
  *out << (c.switchBird ? "the bird turns trigger" : "the ledge turns trigger");
}

class TriggerSwitchTest : public PhysicsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TriggerSwitchTest, ColliderTurnedTriggerInHandlerLetsTheBodyFallThrough) {
  BoxCollider2D& ledge = Box("ledge", {0, 0, 0}, {4, 1});
  Box("floor", {0, -6, 0}, {10, 1});
  Rigidbody2D& bird = Body("bird", {0, 3, 0});
  // Picks the collider that the handler will switch: the bird's own box or the ledge.
  BoxCollider2D& target = GetParam().switchBird ? *bird.gameObject().GetComponent<BoxCollider2D>()
                                                : ledge;
  // Index 2 is the bird, after ledge and floor. The hook also runs on trigger enters, so it fires
  // again when the ledge contact returns as a trigger and then sets a value that already holds.
  probes[2]->onEnter = [&](Collider2D& other) {
    if (&other == &ledge) target.SetTrigger(true);
  };
  Build();
  Run(150);
  Trace birdSide;
  for (const std::string& line : trace) {
    // rfind with position 0 matches only at the start, so this keeps what the bird heard and drops
    // lines that merely name it as the other side. Within one side the order does matter and stays
    // unsorted.
    if (line.rfind("bird ", 0) == 0) birdSide.push_back(line);
  }
  Trace expected{"bird enter solid ledge", "bird exit solid ledge", "bird enter trigger ledge",
                 "bird exit trigger ledge"};
  expected.insert(expected.end(), GetParam().atFloor.begin(), GetParam().atFloor.end());
  EXPECT_EQ(birdSide, expected);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "ledge exit solid bird"), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "ledge enter trigger bird"), 1);
  if (GetParam().switchBird) {
    // The floor spans -6.5 to -5.5, so a bird below -8 has left it entirely and its exit has been
    // heard.
    EXPECT_LT(Y(bird), -8.0f) << "a trigger bird falls through the floor too";
  } else {
    // The solid floor's top at -5.5 plus the half height of 0.5 gives -5.
    EXPECT_NEAR(Y(bird), -5.0f, 0.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WhichSide, TriggerSwitchTest,
    ::testing::Values(SwitchCase{true, {"bird enter trigger floor", "bird exit trigger floor"}},
                      SwitchCase{false, {"bird enter solid floor"}}),
    [](const auto& info) { return info.param.switchBird ? "Bird" : "Ledge"; });

TEST_F(ContactsTest, TriggerTurnedSolidWhileOverlappingBecomesASolidContact) {
  BoxCollider2D& zone = Box("zone", {0, 0, 0}, {10, 1}, true);
  Rigidbody2D& bird = Body("bird", {0, 0.2f, 0});
  // Without gravity the bird stays inside the zone, so only the switch to solid can end the
  // trigger contact.
  bird.gravityScale = 0;
  Build();
  // Lets the trigger contact begin before the switch; otherwise there would be no exit to count.
  Run(2);
  zone.SetTrigger(false);
  Run(2);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "bird exit trigger zone"), 1);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "bird enter solid zone"), 1);
}

TEST_F(ContactsTest, IgnoredLayersNeverTouch) {
  Box("ground", {0, 0, 0}, {10, 1}).gameObject().layer = 9;
  Rigidbody2D& bird = Body("bird", {0, 3, 0});
  bird.gameObject().layer = 8;
  Physics2D::IgnoreLayerCollision(8, 9);
  // Set as (8, 9) and read as (9, 8): the pair has no order. Layer 8 against itself stays
  // unaffected.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
  Build();
  Run(80);
  EXPECT_LT(Y(bird), -2.0f);
  EXPECT_TRUE(trace.empty());
}

TEST_F(ContactsTest, LayerChangesApplyToTouchingBodies) {
  Box("ground", {0, 0, 0}, {10, 1}).gameObject().layer = 9;
  Rigidbody2D& bird = Body("bird", {0, 3, 0});
  // The bird is not yet on layer 8, so this does not keep it from landing first.
  Physics2D::IgnoreLayerCollision(8, 9);
  Build();
  Run(100);
  ASSERT_NEAR(Y(bird), 1.0f, 0.05f);
  bird.gameObject().layer = 8;  // now on a layer that the ground ignores
  Run(60);
  EXPECT_LT(Y(bird), 0.0f);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "ground exit solid bird"), 1);

  // Lifts the bird back above the ground and drops the speed it gained while falling, so the
  // second landing starts like the first.
  bird.transform().SetPosition({0, 3, 0});
  bird.SetVelocity({0, 0});
  Physics2D::IgnoreLayerCollision(8, 9, false);
  Run(100);
  EXPECT_NEAR(Y(bird), 1.0f, 0.05f) << "the layers touch again";
}

// Layer 32 and layer -1 lie outside the accepted range. Reading the pair (0, 0) checks that the
// refused calls did not spill over onto layer 0, and asking about layer 32 answers false.
TEST_F(ContactsTest, OutOfRangeLayersAreRefused) {
  Physics2D::IgnoreLayerCollision(0, 32);
  Physics2D::IgnoreLayerCollision(-1, 0);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 0));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 32));
}

TEST_F(ContactsTest, KinematicBodyMovedIntoStaticTriggerMakesNoContact) {
  Box("zone", {0, 0, 0}, {2, 2}, true);
  Rigidbody2D& mover = Body("mover", {5, 0, 0});
  mover.bodyType = RigidbodyType2D::Kinematic;
  Build();
  Run(2);
  // Placed at the centre of the zone, well inside its edges at -1 and 1, so a missing contact is
  // not due to a missed overlap.
  mover.transform().SetPosition({0, 0, 0});
  Run(5);
  // 10 steps of 0.02 s at -10 units per second carry the mover from 0 to about -2.
  mover.SetVelocity({-10, 0});
  Run(10);
  EXPECT_TRUE(trace.empty());
  EXPECT_LT(mover.transform().position().x, -1.0f) << "kinematic bodies move by velocity";
}

TEST_F(ContactsTest, DeactivatedObjectEndsItsContactsAndStartsAnewWhenBack) {
  Box("zone", {0, 0, 0}, {10, 10}, true);
  Rigidbody2D& bird = Body("bird", {0, 0, 0});
  bird.gravityScale = 0;
  Build();
  Run(2);
  // Drops the two enter lines, so the next check sees only what deactivation causes.
  trace.clear();
  bird.gameObject().SetActive(false);
  // Still inside the zone, which reaches up to 5, so reactivation finds an overlap and must report
  // a new enter.
  bird.transform().SetPosition({0, 2, 0});
  bird.SetVelocity({0, 3});
  Run(10);
  EXPECT_EQ(trace, (Trace{"zone exit trigger bird"})) << "only the live side hears the exit";
  // Compared exactly: the velocity of 3 must not have moved the bird at all in those 10 steps.
  EXPECT_EQ(Y(bird), 2.0f) << "an inactive body does not move";
  trace.clear();
  bird.gameObject().SetActive(true);
  Run(2);
  std::sort(trace.begin(), trace.end());
  EXPECT_EQ(trace, (Trace{"bird enter trigger zone", "zone enter trigger bird"}));
  EXPECT_GT(Y(bird), 2.0f) << "the body moves on with the velocity it was given";
}

TEST_F(ContactsTest, SimulationOffFreezesTheBodyAndEndsItsContacts) {
  Box("ground", {0, 0, 0}, {10, 1});
  Rigidbody2D& bird = Body("bird", {0, 3, 0});
  bird.SetSimulated(false);
  bird.SetVelocity({0, 6});  // kept while frozen, as a flap before release
  Build();
  Run(50);
  EXPECT_EQ(Y(bird), 3.0f);
  EXPECT_EQ(bird.velocity().y, 6.0f);
  bird.SetSimulated(true);
  // A single step is enough to tell that the stored upward speed is used, before gravity turns the
  // bird around.
  Run(1);
  EXPECT_GT(Y(bird), 3.0f) << "released upward";
  Run(150);
  ASSERT_EQ(trace.size(), 2u);
  bird.SetSimulated(false);
  // A downward speed given while frozen must not push the bird into the ground.
  bird.SetVelocity({0, -5});
  float rested = Y(bird);
  Run(5);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "ground exit solid bird"), 1);
  // Unlike a deactivated object, a body with simulation off still hears its own exit.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "bird exit solid ground"), 1);
  EXPECT_EQ(Y(bird), rested) << "frozen where it rested";
}

}  // namespace
}  // namespace engine::testing
