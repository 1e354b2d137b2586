/*
 * Checks the path and the final angle of Tweens::Rotate in both modes, for children of turned
 * parents and for tweens that overlap. Time advances through the fixture's Run, and final angles
 * are mostly compared exactly, so a tween must write its target and not an accumulated sum.
 */
#include <ostream>

#include "engine/core/math.h"
#include "tween_fixture.h"

namespace engine::testing {
namespace {

struct RotateCase {
  float from, to, seconds;
  RotateMode mode;
  float halfway;  // with linear easing
  float written;  // the angle at completion
};

void PrintTo(const RotateCase& c, std::ostream* os) {
  *os << c.from << " to " << c.to << (c.mode == RotateMode::Fast ? " fast" : " beyond360");
}

class RotateTest : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTest, TakesItsWayAndEndsExactlyAtTheTarget) {
  const RotateCase& c = GetParam();
  t().SetRotation(c.from);
  int calls = 0;
  Tween spin = Tweens::Rotate(t(), c.to, c.seconds, c.mode).OnComplete([&] { ++calls; });
  // A zero-length case has no halfway point to look at.
  if (c.seconds > 0) {
    spin.SetEase(Ease::Linear);
    Run(c.seconds / 2);
    EXPECT_NEAR(t().rotation(), c.halfway, 1e-3);
  }
  // The cap makes a tween that never ends fail the test instead of hanging it.
  for (int frame = 0; frame < 1000 && Tweens::IsActive(spin); ++frame) Run(1 / 60.0f);
  EXPECT_EQ(t().rotation(), c.written);
  EXPECT_EQ(NormalizeAngle(t().rotation()), NormalizeAngle(c.to));
  EXPECT_EQ(calls, 1);
}

// Fast from 725 to 10: 725 is 5 past two full turns, so the way is +5, halfway is 727.5 and the
// angle written at the end is 10. Fast from 170 to -170 goes up by 20 through 180, while Beyond360
// goes down by 340 through 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotateTest,
    ::testing::Values(
        // Fast: full turns drop out, the way is the short one.
        RotateCase{0, -810, 1.2f, RotateMode::Fast, -45, -90},
        RotateCase{0, -450, 0.6f, RotateMode::Fast, -45, -90},
        RotateCase{0, -90, 0, RotateMode::Fast, 0, -90},
        RotateCase{170, -170, 1, RotateMode::Fast, 180, -170},
        RotateCase{-170, 170, 1, RotateMode::Fast, -180, 170},
        RotateCase{725, 10, 1, RotateMode::Fast, 727.5f, 10},
        // Beyond360: the literal way.
        RotateCase{0, -810, 1.2f, RotateMode::Beyond360, -405, -810},
        RotateCase{170, -170, 1, RotateMode::Beyond360, 0, -170}));

TEST_F(TweenTest, SpinWithInOutQuartEndsAtMinusNinety) {
  t().SetRotation(12.5f);
  Tween spin = Tweens::Rotate(t(), -810, 1.2f).SetEase(Ease::InOutQuart);
  // 1.2 s takes about 72 frames, within the cap of 100.
  for (int frame = 0; frame < 100 && Tweens::IsActive(spin); ++frame) Run(1 / 60.0f);
  EXPECT_FALSE(Tweens::IsActive(spin));
  EXPECT_EQ(t().rotation(), -90);
}

TEST_F(TweenTest, RotationIsTheWorldAngleOfAChild) {
  GameObject& parent = scene.Create("parent");
  parent.transform().SetRotation(30);
  t().SetParent(&parent.transform());
  t().SetLocalRotation(0);
  Tweens::Rotate(t(), -90, 0.5f);
  Run(1);
  EXPECT_NEAR(t().rotation(), -90, 1e-4);
  // The target is a world angle: -90 less the parent's 30 gives a local -120.
  EXPECT_NEAR(t().localRotation(), -120, 1e-4);
}

TEST_F(TweenTest, ATiltEveryFrameFollowsTheNewest) {
  for (int frame = 0; frame < 30; ++frame) {
    // Started anew each frame while earlier tilts of 0.3 s are still running; they must neither
    // hold the angle back nor push it past 20.
    Tweens::Rotate(t(), 20, 0.3f);
    Run(1 / 60.0f);
  }
  EXPECT_GT(t().rotation(), 19);
  EXPECT_LE(t().rotation(), 20);
  Run(1);
  EXPECT_EQ(t().rotation(), 20);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
