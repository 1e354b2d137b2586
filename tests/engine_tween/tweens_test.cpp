/*
 * Drives the tween engine by hand and checks what it writes to a transform's position and a canvas
 * group's alpha. Tests start tweens through static Tweens calls, chain settings onto the returned
 * Tween handle, then pass time with Run or Tweens::Update and read the values, ActiveCount and
 * their callback records. No time passes between those calls, so expected values can be worked out
 * exactly. The engine's state is shared by the whole process, which is why the fixture resets it
 * before and after each test.
 */
#include <cmath>
#include <string>

#include "tween_fixture.h"

namespace engine::testing {
namespace {

// The 25 steps of 0.1 s add up to 2.5 s, past the longest tween of 2 s. EXPECT_EQ instead of a
// near check demands that the last write is the end value itself, since interpolating from 1.3 or
// 2.7 could miss it by a rounding error.
TEST_F(TweenTest, EachKindEndsExactlyAtItsValue) {
  t().SetPosition({1.3f, 2.7f, 0.5f});
  group->alpha = 0.9f;
  Tweens::MoveX(t(), -5, 2);
  Tweens::MoveY(t(), -15, 1.1f);
  Tweens::Fade(*group, 0.1f, 0.7f);
  Run(0.1f, 25);
  EXPECT_EQ(t().position(), (Vector3{-5, -15, 0.5f}));
  EXPECT_EQ(group->alpha, 0.1f);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// The parent is turned by 90 degrees, so a tween that wrote local x would move the child along
// world y. In world space x goes from 3 to -5, which is -1 halfway, while y must stay at 1.
TEST_F(TweenTest, MoveDrivesTheWorldAxisOfAChild) {
  GameObject& parent = scene.Create("parent");
  parent.transform().SetPosition({10, 4, 0});
  parent.transform().SetRotation(90);
  t().SetParent(&parent.transform());
  t().SetPosition({3, 1, 0});
  Tweens::MoveX(t(), -5, 1).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(t().position().x, -1, 1e-4);
  EXPECT_NEAR(t().position().y, 1, 1e-4);
  Run(0.5f);
  EXPECT_NEAR(t().position().x, -5, 1e-4);
}

// OutQuad gives 1 - (1 - t)^2, so 0.4375 at a quarter and 0.75 at half. InOutQuart gives 8t^4 in
// its first half, so 0.03125 at a quarter and 0.5 at half, taken off an alpha that starts at 1.
TEST_F(TweenTest, EasesShapeTheWay) {
  Tweens::MoveX(t(), 1, 1);  // default OutQuad
  Tweens::Fade(*group, 0, 1).SetEase(Ease::InOutQuart);
  Run(0.25f);
  EXPECT_FLOAT_EQ(t().position().x, 0.4375f);
  EXPECT_FLOAT_EQ(group->alpha, 1 - 0.03125f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(t().position().x, 0.75f);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

// The one-second update finishes a, b and c together although their durations are 0.3, 0.1 and
// 0.2. The callbacks must then follow the order of starting, not the order in which the durations
// ran out.
TEST_F(TweenTest, CompletionsComeOnceInStartOrder) {
  std::string order;
  Tweens::MoveX(t(), 1, 0.3f).OnComplete([&] { order += 'a'; });
  Tweens::MoveY(t(), 1, 0.1f).OnComplete([&] { order += 'b'; });
  Tweens::Fade(*group, 0, 0.2f).OnComplete([&] { order += 'c'; });
  Tweens::MoveX(t(), 1, 0.05f).OnComplete([&] { order += 'd'; });
  Run(0.06f);
  EXPECT_EQ(order, "d");
  Run(1);
  EXPECT_EQ(order, "dabc");
  Run(1, 3);
  EXPECT_EQ(order, "dabc");
}

// Both tweens run from 0, so halfway they want 5 and -5. Starting the second does not replace the
// first: both stay active, and the later write is the one that shows.
TEST_F(TweenTest, LastStartedWritesLast) {
  Tweens::MoveX(t(), 10, 1).SetEase(Ease::Linear);
  Tweens::MoveX(t(), -10, 1).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_FLOAT_EQ(t().position().x, -5);
  EXPECT_EQ(Tweens::ActiveCount(), 2u);
}

// The start value 2 is captured inside MoveX, so the later jump to 100 is overwritten and halfway
// between 2 and 4 is 3.
TEST_F(TweenTest, StartValueIsReadAtStart) {
  t().SetPosition({2, 0, 0});
  Tweens::MoveX(t(), 4, 1).SetEase(Ease::Linear);
  t().SetPosition({100, 0, 0});
  Run(0.5f);
  EXPECT_FLOAT_EQ(t().position().x, 3);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCallback) {
  int calls = 0;
  Tween move = Tweens::MoveX(t(), 1, 1).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
  Run(0.5f);
  EXPECT_TRUE(Tweens::IsActive(move));
  Tweens::Kill(move);
  EXPECT_FALSE(Tweens::IsActive(move));
  Run(1);
  EXPECT_FLOAT_EQ(t().position().x, 0.5f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// Killing with true writes the end value and runs the callback within the call itself, without
// waiting for an update. The second Kill finds the tween over and must not call back again.
TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsOnce) {
  int calls = 0;
  Tween fade = Tweens::Fade(*group, 0.25f, 3).OnComplete([&] { ++calls; });
  Run(0.1f);
  Tweens::Kill(fade, true);
  EXPECT_EQ(group->alpha, 0.25f);
  EXPECT_EQ(calls, 1);
  Tweens::Kill(fade, true);
  Run(5);
  EXPECT_EQ(calls, 1);
}

// A tween's target is the transform or group it was started on until SetTarget replaces it. That
// is why killing by the transform leaves owned alone although it moves that same transform.
TEST_F(TweenTest, KillTargetMatchesTheTargetIdentity) {
  int component = 0;  // stands for a component that owns a tween
  Tween plain = Tweens::MoveX(t(), 1, 1);
  Tween owned = Tweens::MoveY(t(), 1, 1).SetTarget(&component);
  Tween fade = Tweens::Fade(*group, 0, 1);
  Tween anonymous = Tweens::MoveX(t(), 1, 1).SetTarget(nullptr);

  // A null target means no target, so it must not match even the tween whose target was set to
  // null.
  Tweens::KillTarget(nullptr);
  EXPECT_EQ(Tweens::ActiveCount(), 4u);
  Tweens::KillTarget(&t());
  EXPECT_FALSE(Tweens::IsActive(plain));
  EXPECT_TRUE(Tweens::IsActive(owned));
  Tweens::KillTarget(&component);
  EXPECT_FALSE(Tweens::IsActive(owned));
  Tweens::KillTarget(group);
  EXPECT_FALSE(Tweens::IsActive(fade));
  EXPECT_TRUE(Tweens::IsActive(anonymous));
}

// KillObject goes by the object a tween drives, not by its target, so the move with a replaced
// target ends as well. A tween on another object carries on.
TEST_F(TweenTest, KillObjectEndsEveryTweenDrivingTheObject) {
  int component = 0;
  GameObject& other = scene.Create("other");
  int calls = 0;
  Tweens::MoveX(t(), 1, 1).SetTarget(&component).OnComplete([&] { ++calls; });
  Tweens::Fade(*group, 0, 1).OnComplete([&] { ++calls; });
  Tween kept = Tweens::MoveX(other.transform(), 1, 1);
  Tweens::KillObject(*bird);
  EXPECT_EQ(Tweens::ActiveCount(), 1u);
  EXPECT_TRUE(Tweens::IsActive(kept));
  Run(2);
  EXPECT_EQ(calls, 0);
}

// The zero-length fade would complete at once, and Kill with true asks for just that. With its
// object destroyed it must neither write alpha, which stays 1, nor call back.
TEST_F(TweenTest, TweenOfADestroyedObjectKillsItself) {
  int calls = 0;
  Tween move = Tweens::MoveX(t(), 1, 1).OnComplete([&] { ++calls; });
  Tween fade = Tweens::Fade(*group, 0, 0).OnComplete([&] { ++calls; });
  scene.Destroy(*bird);
  Tweens::Kill(fade, true);
  Run(2);
  EXPECT_FALSE(Tweens::IsActive(move));
  EXPECT_EQ(t().position().x, 0);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_EQ(calls, 0);
}

// Once the first tween is over, its handle must not reach a tween started later. A leaked InQuad
// would give y 0.25 at half time, a leaked unscaled flag would leave y at 0, and a leaked callback
// would raise calls.
TEST_F(TweenTest, StaleHandleOfARecycledRecordDoesNothing) {
  Tween first = Tweens::MoveX(t(), 1, 0.1f);
  Run(1);
  int calls = 0;
  Tween second = Tweens::MoveY(t(), 1, 1).SetEase(Ease::Linear);
  ASSERT_FALSE(first == second);
  first.SetEase(Ease::InQuad).OnComplete([&] { ++calls; }).SetUpdateUnscaled();
  Tweens::Kill(first);
  Tweens::Kill(Tween{}, true);
  EXPECT_FALSE(Tweens::IsActive(first));
  EXPECT_FALSE(Tweens::IsActive(Tween{}));
  EXPECT_TRUE(Tweens::IsActive(second));
  Tweens::Update(0.5f, 0);  // game time only: the stale unscaled call must not reach SECOND
  EXPECT_FLOAT_EQ(t().position().y, 0.5f);
  Run(1);
  EXPECT_EQ(calls, 0);
}

// Update takes game time first and real time second. With no game time the plain tween stays at 0,
// while the unscaled one reaches 0.75 by OutQuad at half its length and then ends.
TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
  GameObject& other = scene.Create("other");
  Tweens::MoveX(t(), 1, 1);
  Tweens::MoveX(other.transform(), 1, 1).SetUpdateUnscaled();
  Tweens::Update(0, 0.5f);
  EXPECT_EQ(t().position().x, 0);
  EXPECT_FLOAT_EQ(other.transform().position().x, 0.75f);
  Tweens::Update(0, 0.5f);
  EXPECT_EQ(t().position().x, 0);
  EXPECT_EQ(other.transform().position().x, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheNextUpdateEvenWhenFrozen) {
  // Comparisons with NaN are false, so a plain test for zero or less would let it through. All
  // three lengths must act like zero: nothing is written at the start, and the end comes at the
  // next update even if no time passes.
  for (float seconds : {0.0f, -1.0f, std::nanf("")}) {
    t().SetPosition({});
    int calls = 0;
    Tweens::MoveX(t(), 2, seconds).OnComplete([&] { ++calls; });
    EXPECT_EQ(t().position().x, 0) << seconds;
    Tweens::Update(0, 0);
    EXPECT_EQ(t().position().x, 2) << seconds;
    Run(1);
    EXPECT_EQ(calls, 1) << seconds;
  }
}

// Reading 2 halfway to 3 shows that the follow-up began at 1, so the end value is written before
// the callback runs. The 0.1 s left over from the first tween is not passed on.
TEST_F(TweenTest, CallbackStartsAFollowUpOnTheSameTarget) {
  Tween follow;
  Tweens::MoveX(t(), 1, 0.5f).OnComplete([&] {
    follow = Tweens::MoveX(t(), 3, 1).SetEase(Ease::Linear);
  });
  Run(0.6f);
  EXPECT_EQ(t().position().x, 1);  // the follow-up waits for the next update
  EXPECT_TRUE(Tweens::IsActive(follow));
  Run(0.5f);
  EXPECT_FLOAT_EQ(t().position().x, 2);
  Run(0.5f);
  EXPECT_EQ(t().position().x, 3);
}

// The handles are captured by reference because they are assigned only after the callback is made.
// Killing later before its turn keeps y at 0, and completing the fade runs its callback inside
// this one, hence "ac".
TEST_F(TweenTest, CallbacksMayKillTweensOfTheSameUpdate) {
  std::string order;
  Tween self, later, completed;
  self = Tweens::MoveX(t(), 1, 0.1f).OnComplete([&] {
    order += 'a';
    Tweens::Kill(self);  // already over: nothing
    Tweens::Kill(later);
    Tweens::Kill(completed, true);
  });
  later = Tweens::MoveY(t(), 1, 0.1f).OnComplete([&] { order += 'b'; });
  completed = Tweens::Fade(*group, 0, 5).OnComplete([&] { order += 'c'; });
  Run(0.2f);
  EXPECT_EQ(order, "ac");
  EXPECT_EQ(t().position().y, 0);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

// Reset here empties the engine while an update is still going through its tweens. The second
// tween, due in the same update, must not call back, and the engine must accept new tweens
// afterwards.
TEST_F(TweenTest, CallbackMayResetEverything) {
  int calls = 0;
  Tweens::MoveX(t(), 1, 0.1f).OnComplete([&] { Tweens::Reset(); });
  Tweens::MoveY(t(), 1, 0.1f).OnComplete([&] { ++calls; });
  Run(0.2f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  Tweens::MoveX(t(), 5, 0.1f);
  Run(0.2f);
  EXPECT_EQ(t().position().x, 5);
}

TEST_F(TweenTest, ResetKillsWithoutCallbacks) {
  int calls = 0;
  Tween move = Tweens::MoveX(t(), 1, 1).OnComplete([&] { ++calls; });
  Tweens::Reset();
  Run(2);
  EXPECT_FALSE(Tweens::IsActive(move));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(t().position().x, 0);
}

}  // namespace
}  // namespace engine::testing
