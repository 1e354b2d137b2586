/*
 * Checks the easing curves at chosen points and at both ends.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace engine {
namespace {

TEST(Ease, CurveValues) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // For example, OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, and InOutQuart at 0.25 is 8 * 0.25^4 =
  // 0.03125, mirrored at 0.75 as 0.96875.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuart, 0.5f, 0.5f},   {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::OutQuart, 0.5f, 0.9375f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Eased(c.ease, c.t), c.expected) << static_cast<int>(c.ease) << " at " << c.t;
  }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuart, Ease::OutQuart}) {
    // Exact comparison, without a float tolerance.
    EXPECT_EQ(Eased(e, 0), 0) << static_cast<int>(e);
    EXPECT_EQ(Eased(e, 1), 1) << static_cast<int>(e);
  }
}

}  // namespace
}  // namespace engine
