/*
 * Checks point queries, collider bounds and landings against transforms that are scaled, nested or
 * moved after Build(). Most checks ask Physics2D::OverlapPoint straight after a change, with no
 * step between, so queries must see current transforms and active states. Falling birds then
 * confirm that the simulation agrees with the queries.
 */
#include "physics_fixture.h"

namespace engine::testing {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, OverlapPointFindsSolidsAndTriggersByLayerAndDepth) {
  BoxCollider2D& button = Box("button", {0, 0, -1}, {2, 2});
  BoxCollider2D& panel = Box("panel", {0, 0, 0}, {6, 6}, true);
  panel.gameObject().layer = 5;
  BoxCollider2D& hidden = Box("hidden", {10, 0, 0});
  hidden.gameObject().SetActive(false);
  BoxCollider2D& off = Box("off", {-10, 0, 0});
  off.SetEnabled(false);
  Build();
  struct Case {
    Vector2 point;
    int mask;
    Collider2D* expected;
  };
  // The button at z -1 lies in front of the panel at z 0, and both cover (0.5, 0.5). At x 2.5 only
  // the panel remains, since the button ends at 1 and the panel at 3. The masks select by layer
  // bit: 1 << 5 leaves only the panel's layer, its complement leaves that layer out.
  for (Case c : {Case{{0.5f, 0.5f}, ~0, &button},  // nearest to the viewer wins
                 Case{{2.5f, 0}, ~0, &panel},      // triggers count
                 Case{{0.5f, 0.5f}, 1 << 5, &panel},
                 Case{{2.5f, 0}, ~(1 << 5), nullptr},
                 Case{{3.5f, 0}, ~0, nullptr},
                 Case{{10, 0}, ~0, nullptr},  // inactive object
                 Case{{-10, 0}, ~0, nullptr}}) {  // disabled collider
    SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y << " mask " << c.mask);
    EXPECT_EQ(Physics2D::OverlapPoint(c.point, c.mask), c.expected);
  }
  hidden.gameObject().SetActive(true);
  // Found at once, with no step after the activation.
  EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), &hidden);
}

TEST_F(QueriesTest, StaticColliderFollowsAMovedParent) {
  GameObject& pair = scene.Create("pair");
  BoxCollider2D& pillar = Box("pillar", {0, 0, 0}, {1, 1}, false, &pair.transform());
  Rigidbody2D& bird = Body("bird", {5, 3, 0});
  Build();
  Run(2);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &pillar);
  // Only the parent moves. The child pillar has no body, yet its collider must follow, both for
  // the queries below and for the bird falling at x 5.
  pair.transform().SetPosition({5, 0, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), &pillar);
  Run(150);
  EXPECT_NEAR(Y(bird), 1.0f, 0.05f) << "lands on the pillar where it is now";
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "pillar enter solid bird"), 1);
}

TEST_F(QueriesTest, ColliderTakesItsObjectsScaleAndOffset) {
  GameObject& root = scene.Create("root");
  root.transform().SetLocalScale({2, 3, 1});
  BoxCollider2D& ground = Box("ground", {1, 0, 4}, {2, 1}, false, &root.transform());
  ground.offset = {0.5f, 0};
  Rigidbody2D& bird = Body("bird", {2, 4, 0});
  Build();
  // The offset of 0.5 scaled by 2 moves the centre from x 1 to 2, and the size {2, 1} becomes {4,
  // 3}. The box therefore spans 0 to 4 in x and -1.5 to 1.5 in y, which the two points below probe
  // near its edges.
  Bounds b = ground.bounds();
  EXPECT_EQ(b.center, (Vector3{2, 0, 4}));
  EXPECT_EQ(b.size, (Vector3{4, 3, 0}));
  EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 1.4f}), &ground);
  EXPECT_EQ(Physics2D::OverlapPoint({-0.1f, 0}), nullptr);
  Run(150);
  EXPECT_NEAR(Y(bird), 2.0f, 0.05f) << "rests on the scaled top at 1.5";

  ground.transform().SetLocalScale({1, 2, 1});  // the fixture is rebuilt to the new size
  Run(150);
  // The height is now 1 * 3 * 2 = 6, so the top is at 3 and the bird's centre at 3.5.
  EXPECT_NEAR(Y(bird), 3.5f, 0.05f);
}

TEST_F(QueriesTest, ZeroSizedColliderIsKeptThinInsteadOfBreakingTheWorld) {
  BoxCollider2D& line = Box("line", {0, 0, 0}, {0, 0});
  Rigidbody2D& bird = Body("bird", {0, 3, 0});
  bird.gameObject().GetComponent<BoxCollider2D>()->size = {0, 1};
  Build();
  Run(150);
  EXPECT_TRUE(std::isfinite(Y(bird)));
  // The bounds still report the size as given.
  EXPECT_EQ(line.bounds().size, (Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace engine::testing
