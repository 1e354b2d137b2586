/*
 * Checks how bodies and the transforms of their objects follow each other in the 2D world. Tests
 * place objects, call Build to make the scene live, then Run a number of steps of 0.02 s and
 * compare positions, velocities and the trace of contacts. Values are expected to follow from
 * steps times 0.02 s, so 50 steps are one second. Some tests change objects or the world while the
 * scene is live, to see that the bodies keep up.
 */
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, ObjectMovedByCodeTakesItsBodyAlong) {
  GameObject& holder = scene.Create("holder");
  Rigidbody2D& bird = Body("bird", {0, 0, 0});
  bird.transform().SetParent(&holder.transform());
  bird.gravityScale = 0;
  Build();
  Run(1);
  bird.transform().SetPosition({4, 5, 2});
  Run(1);
  EXPECT_EQ(bird.transform().position(), (Vector3{4, 5, 2})) << "z is kept";
  // Moving the parent by -1 takes the bird from x = 4 to 3, and one step at speed 1 adds 0.02. Its
  // local x is measured from the parent at -1, hence 4.02.
  holder.transform().SetLocalPosition({-1, 0, 0});
  bird.SetVelocity({1, 0});
  Run(1);
  EXPECT_NEAR(bird.transform().position().x, 3.02f, 1e-4f);
  EXPECT_NEAR(bird.transform().localPosition().x, 4.02f, 1e-4f);
}

TEST_F(BodiesTest, VelocityReplacesAndForceActsOverOneStep) {
  struct Case {
    float mass;
    float expectedRise;  // velocity gained by a push of 200 for one step of 0.02 s
  };
  float x = 0;
  // Earlier birds stay in the scene, so each new one is placed 3 further right to keep them apart.
  for (Case c : {Case{1, 4}, Case{2, 2}, Case{0.5f, 8}}) {
    SCOPED_TRACE(c.mass);
    Rigidbody2D& bird = Body("bird", {x += 3, 0, 0});
    bird.mass = c.mass;
    bird.gravityScale = 0;
    // The first bird is there before the scene goes live; the later ones are added to a running
    // world.
    if (!scene.isLive()) Build();
    bird.SetVelocity({0, -7});
    // The second call replaces the first, giving -3 and not -10.
    bird.SetVelocity({0, -3});
    EXPECT_EQ(bird.velocity().y, -3);
    bird.AddForce({0, 200});
    // The gain is force times step over mass: 200 * 0.02 / 1 = 4, and 8 for a mass of 0.5.
    Run(1);
    EXPECT_NEAR(bird.velocity().y, -3 + c.expectedRise, 1e-3f);
    Run(3);
    EXPECT_NEAR(bird.velocity().y, -3 + c.expectedRise, 1e-3f) << "the push is spent";
  }
}

TEST_F(BodiesTest, GravityScaleBodyTypeAndWorldGravity) {
  EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -9.81f}));
  Rigidbody2D& normal = Body("normal", {0, 0, 0});
  Rigidbody2D& heavy = Body("heavy", {3, 0, 0});
  heavy.gravityScale = 2;
  Rigidbody2D& fixed = Body("fixed", {6, 0, 0});
  fixed.bodyType = RigidbodyType2D::Static;
  fixed.SetVelocity({0, 5});
  Build();
  // One second of fall: 50 * 0.02 * 9.81 = 9.81, and twice that for a gravity scale of 2.
  Run(50);
  EXPECT_NEAR(normal.velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(heavy.velocity().y, -19.62f, 1e-3f);
  // A static body stays put although a velocity was set on it.
  EXPECT_EQ(Y(fixed), 0.0f);
  Physics2D::SetGravity({0, 0});
  // With gravity off the body keeps its speed; it does not stop.
  Run(10);
  EXPECT_NEAR(normal.velocity().y, -9.81f, 1e-3f);
  Physics2D::SetGravity({0, -9.81f});
  // The type changes on a live body that is already falling, and the new velocity replaces the
  // speed of the fall.
  normal.bodyType = RigidbodyType2D::Kinematic;
  normal.SetVelocity({0, 1});
  float y = Y(normal);
  Run(50);
  EXPECT_NEAR(Y(normal), y + 1, 1e-3f) << "gravity does not pull a kinematic body";
  Physics2D::Reset();
  EXPECT_EQ(Physics2D::gravity(), (Vector2{0, -9.81f})) << "a new world has the default";
}

// A body landing on the corner of a ledge tips over only when its rotation is free.
TEST_F(BodiesTest, FrozenRotationKeepsTheObjectUpright) {
  // The ledge is 2 wide, so its right edge is at x = 1 and the body's centre at 1.3 lies beyond
  // it. The second pair repeats this layout 10 further right.
  Box("ledge", {0, 0, 0}, {2, 1});
  Rigidbody2D& frozen = Body("frozen", {1.3f, 3, 0});
  Box("ledge2", {10, 0, 0}, {2, 1});
  Rigidbody2D& free = Body("free", {11.3f, 3, 0});
  free.freezeRotation = false;
  Build();
  Run(100);
  EXPECT_EQ(frozen.transform().rotation(), 0.0f);
  EXPECT_LT(free.transform().rotation(), -10.0f) << "tipped clockwise off the corner";
}

TEST_F(BodiesTest, ColliderOnAChildMovesWithTheAncestorsBody) {
  GameObject& bird = scene.Create("bird");
  bird.transform().SetPosition({0, 3, 0});
  Rigidbody2D& body = bird.AddComponent<Rigidbody2D>();
  // The feet start half a unit below the bird. The ground's top is at 0.5, so feet 1 high come to
  // rest at 1.0 and the bird at 1.5.
  BoxCollider2D& feet = Box("feet", {0, 2.5f, 0}, {1, 1}, false, &bird.transform());
  Box("ground", {0, 0, 0}, {10, 1});
  Build();
  EXPECT_EQ(feet.attachedRigidbody(), &body);
  Run(150);
  EXPECT_NEAR(Y(feet), 1.0f, 0.05f);
  EXPECT_NEAR(Y(body), 1.5f, 0.05f);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "feet enter solid ground"), 1);
  body.SetVelocity({3, 0});
  Run(50);
  EXPECT_GT(body.transform().position().x, 0.5f);
  // Both entries stem from the landing; a collider rebuilt during the slide would have added more.
  EXPECT_EQ(trace.size(), 2u) << "sliding keeps the one contact: the fixture is not rebuilt";
}

TEST_F(BodiesTest, ClonesHaveBodiesOfTheirOwn) {
  GameObject& prefab = scene.CreateTemplate("bird");
  prefab.AddComponent<BoxCollider2D>();
  prefab.AddComponent<Rigidbody2D>().gravityScale = 0;
  Build();
  GameObject& a = scene.Instantiate(prefab);
  GameObject& b = scene.Instantiate(prefab);
  b.transform().SetPosition({5, 0, 0});
  a.GetComponent<Rigidbody2D>()->SetVelocity({0, 10});
  // Ten steps are 0.2 s, so speed 10 lifts the first clone by 2 while the second stays at its
  // height.
  Run(10);
  EXPECT_NEAR(a.transform().position().y, 2.0f, 1e-3f);
  EXPECT_EQ(b.transform().position().y, 0.0f);

  GameObject& c = scene.Instantiate(a);  // a copy of a live, moving object starts at rest
  // The copy appears where the moving original is, so it is put aside at x = 10 before the next
  // step.
  c.transform().SetPosition({10, 2, 0});
  Run(10);
  EXPECT_EQ(c.GetComponent<Rigidbody2D>()->velocity().y, 0.0f);
  EXPECT_NEAR(c.transform().position().y, 2.0f, 1e-3f);
  EXPECT_NEAR(a.transform().position().y, 4.0f, 1e-3f);
  // The query finds the second clone at its new place, so its collider followed the move made
  // through the transform.
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), b.GetComponent<BoxCollider2D>());
}

TEST_F(BodiesTest, WorldResetUnderLiveObjectsRebuildsTheirBodies) {
  Box("ground", {0, 0, 0}, {10, 1});
  Rigidbody2D& bird = Body("bird", {0, 3, 0});
  Build();
  Run(10);
  float y = Y(bird);
  // The world is replaced in mid-fall. The position lives on in the transform, so the height is
  // unchanged until the next step.
  Physics2D::Reset();
  EXPECT_EQ(Y(bird), y);
  Run(150);
  EXPECT_NEAR(Y(bird), 1.0f, 0.05f) << "falls on from where it was, onto a rebuilt ground";
  // The bird was still in the air at the reset, so its one landing happens in the new world.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "bird enter solid ground"), 1);
}

}  // namespace
}  // namespace engine::testing
