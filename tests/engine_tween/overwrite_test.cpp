// A value that a newer tween overwrites later in the same update may be written late: nothing,
// not even a completion callback in between, may see the difference.
#include <functional>
#include <vector>

#include "tween_fixture.h"

namespace engine::testing {
namespace {

// Two objects turned by the same tween, one of them also by a newer tween started after a short
// tween of a third object, whose callback looks at both.
struct Overlap {
  Transform* turned;   // older tween, then the newer one
  Transform* control;  // the older tween only
  Tween newer;
};

Overlap StartOverlap(Scene& scene, std::function<void()> between) {
  Overlap o{&scene.Create("turned").transform(), &scene.Create("control").transform(), {}};
  Tweens::Rotate(*o.turned, 90, 1).SetEase(Ease::Linear);
  Tweens::Rotate(*o.control, 90, 1).SetEase(Ease::Linear);
  Tweens::Fade(scene.Create("short").AddComponent<CanvasGroup>(), 0, 0.25f).OnComplete(between);
  o.newer = Tweens::Rotate(*o.turned, -90, 2).SetEase(Ease::Linear);
  return o;
}

TEST_F(TweenTest, CallbackBetweenSeesTheOlderTweensValue) {
  std::vector<float> seen;
  Overlap o{};
  o = StartOverlap(scene, [&] {
    seen = {o.turned->rotation(), o.control->rotation()};
  });
  Run(0.1f, 2);
  EXPECT_EQ(o.turned->rotation(), -9.0f);  // the newer tween wrote last: -90 x 0.2 / 2
  Run(0.1f);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_FLOAT_EQ(seen[0], 27);
  EXPECT_FLOAT_EQ(o.turned->rotation(), -13.5f);
}

TEST_F(TweenTest, KillingTheNewerTweenInACallbackLeavesTheOlderValue) {
  Overlap o{};
  o = StartOverlap(scene, [&] { Tweens::Kill(o.newer); });
  Run(0.1f, 3);
  EXPECT_EQ(o.turned->rotation(), o.control->rotation());
  Run(0.1f, 2);
  EXPECT_EQ(o.turned->rotation(), o.control->rotation());
  EXPECT_FLOAT_EQ(o.turned->rotation(), 45);
}

// The turns of a child of an unturned parent are written at once, in every update: the plain
// object's turns, the same tweens, must come out the same, frame by frame and in the callbacks
// of fades started after them.
TEST_F(TweenTest, OverlappingTurnsComeOutAsIfWrittenAtOnce) {
  Transform& parent = scene.Create("parent").transform();
  Transform& child = scene.Create("child").transform();
  child.SetParent(&parent);
  int mismatches = 0, completions = 0;
  auto compare = [&] {
    ++completions;
    if (t().rotation() != child.rotation()) ++mismatches;
  };
  for (int frame = 0; frame < 120; ++frame) {
    float to = static_cast<float>((frame * 37) % 160) - 80;
    float seconds = 0.3f + 0.01f * static_cast<float>(frame % 7);
    Tweens::Rotate(t(), to, seconds);
    Tweens::Rotate(child, to, seconds);
    if (frame % 3 == 0) Tweens::Fade(*group, 0.5f, 0.05f * static_cast<float>(frame % 4)).OnComplete(compare);
    Run(1 / 60.0f);
    if (t().rotation() != child.rotation()) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(completions, 40);
}

}  // namespace
}  // namespace engine::testing
