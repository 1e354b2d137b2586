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


// Twins: each plain object has a child of an unturned parent that gets the same tweens at the
// same moments, so that its tweens, never held back, show what the plain one's must show. Turns
// of many lengths overlap on both clocks; some end by callbacks that look at every pair and kill
// or start tweens, some are killed between updates, some change clocks, one pair is destroyed.
TEST_F(TweenTest, HeldTweensKeepTimeCallbacksAndValuesWithTheirWrittenTwins) {
  constexpr int kPairs = 6;
  Transform& parent = scene.Create("parent").transform();
  Transform* plain[kPairs];
  Transform* child[kPairs];
  for (int i = 0; i < kPairs; ++i) {
    plain[i] = &scene.Create("plain").transform();
    child[i] = &scene.Create("child").transform();
    child[i]->SetParent(&parent);
  }
  std::vector<std::pair<Tween, Tween>> started;  // plain's, child's
  std::vector<int> ends;                         // pair index, + 100 for a child, in call order
  int mismatches = 0;
  auto compareAll = [&] {
    for (int i = 0; i < kPairs; ++i) {
      if (plain[i]->rotation() != child[i]->rotation()) ++mismatches;
    }
    for (const auto& [a, b] : started) {
      if (Tweens::IsActive(a) != Tweens::IsActive(b)) ++mismatches;
    }
  };
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  auto start = [&](int i) {
    float to = static_cast<float>(next(300)) - 150;
    float seconds = next(9) == 0 ? 0 : 0.02f * static_cast<float>(1 + next(30));
    Ease ease = next(2) ? Ease::OutQuad : Ease::Linear;
    bool unscaled = next(4) == 0;
    bool call = next(6) == 0;
    Tween a = Tweens::Rotate(*plain[i], to, seconds).SetEase(ease).SetUpdateUnscaled(unscaled);
    Tween b = Tweens::Rotate(*child[i], to, seconds).SetEase(ease).SetUpdateUnscaled(unscaled);
    if (call) {
      a.OnComplete([&ends, i] { ends.push_back(i); });
      b.OnComplete([&ends, &compareAll, i] {
        ends.push_back(100 + i);
        compareAll();
      });
    }
    started.emplace_back(a, b);
  };
  auto killPair = [&](std::size_t k) {
    Tweens::Kill(started[k].first);
    Tweens::Kill(started[k].second);
  };
  for (int frame = 0; frame < 600; ++frame) {
    for (int i = 0; i < kPairs; ++i) {
      if (next(3) != 0) start(i);
    }
    if (next(10) == 0) killPair(next(static_cast<unsigned>(started.size())));
    if (next(15) == 0) {
      const auto& [a, b] = started[next(static_cast<unsigned>(started.size()))];
      bool unscaled = next(2) == 0;
      a.SetUpdateUnscaled(unscaled);
      b.SetUpdateUnscaled(unscaled);
    }
    if (next(8) == 0) {  // a callback between the turns that kills one pair and starts another
      Tweens::Fade(*group, 0.5f, 0.01f * static_cast<float>(next(20))).OnComplete([&] {
        compareAll();
        killPair(next(static_cast<unsigned>(started.size())));
        start(static_cast<int>(next(kPairs)));
      });
    }
    if (frame == 400) {
      scene.Destroy(plain[kPairs - 1]->gameObject());
      scene.Destroy(child[kPairs - 1]->gameObject());
    }
    Tweens::Update(1 / 60.0f, 1 / 50.0f);
    compareAll();
  }
  EXPECT_EQ(mismatches, 0);
  ASSERT_FALSE(ends.empty());
  ASSERT_EQ(ends.size() % 2, 0u);
  for (std::size_t k = 0; k + 1 < ends.size(); k += 2) {  // each plain end right before its twin's
    ASSERT_EQ(ends[k] + 100, ends[k + 1]) << "call " << k;
  }
}


// A held turn rests on its object staying alive and unparented: a destroyed object's tweens end
// at the next update, and a turn whose object gets a parent is written in its place again, as
// a callback between it and the newer turn sees.
TEST_F(TweenTest, HeldTurnsEndWithTheirObjectAndFollowANewParent) {
  Tween older = Tweens::Rotate(t(), 90, 1);
  Run(0.1f);
  Tweens::Rotate(t(), -90, 1);
  Run(0.1f, 3);
  scene.Destroy(*bird);
  EXPECT_TRUE(Tweens::IsActive(older));
  Run(0.1f);
  EXPECT_FALSE(Tweens::IsActive(older));

  Transform& parent = scene.Create("parent").transform();
  parent.SetRotation(30);
  Transform& late = scene.Create("late").transform();     // gets the parent later
  Transform& early = scene.Create("early").transform();   // has it from the start
  early.SetParent(&parent);
  std::vector<float> seen;
  for (Transform* turned : {&late, &early}) Tweens::Rotate(*turned, 90, 1).SetEase(Ease::Linear);
  CanvasGroup& panel = scene.Create("panel").AddComponent<CanvasGroup>();
  Tweens::Fade(panel, 0, 0.45f).OnComplete([&] { seen = {late.rotation(), early.rotation()}; });
  for (Transform* turned : {&late, &early}) Tweens::Rotate(*turned, -90, 2).SetEase(Ease::Linear);
  Run(0.1f, 3);
  late.SetParent(&parent);
  Run(0.1f, 2);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace engine::testing
