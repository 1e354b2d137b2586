/*
 * Drives coroutine tasks by hand, with no game loop, and checks when they resume and when they
 * end. Ticker supplies tasks that count or note their wake-ups; RunFrames advances the clock and
 * then steps the scheduler, once per frame. Clock and scheduler are static, so the fixture resets
 * the time before each test and drops remaining tasks and the time scale after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using engine::Task;
using engine::TaskScheduler;
using engine::Time;

namespace {

struct Ticker : engine::Cloneable<Ticker> {
  int game = 0, real = 0, frames = 0;
  Task GameClock() {
    for (;;) {
      co_await engine::WaitForSeconds{1};
      ++game;
    }
  }
  Task RealClock() {
    for (;;) {
      co_await engine::WaitForSecondsRealtime{1};
      ++real;
    }
  }
  Task EveryFrame() {
    for (;;) {
      // Counts before waiting, so the first count happens inside StartTask and not in the first
      // frame.
      ++frames;
      co_await engine::NextFrame{};
    }
  }
  // Waits SECONDS of game or real time again and again, noting the time at each end.
  std::vector<double> ends;
  Task Waits(float seconds, bool realTime) {
    for (;;) {
      if (realTime) {
        co_await engine::WaitForSecondsRealtime{seconds};
      } else {
        co_await engine::WaitForSeconds{seconds};
      }
      ends.push_back(realTime ? Time::realtimeSinceStartup() : Time::time());
    }
  }
  Task StopsItself() {
    co_await engine::NextFrame{};
    ++game;
    // The task stops itself while it is running, so control still returns here; it ends at the
    // co_await below.
    StopAllTasks();
    co_await engine::NextFrame{};
    ++game;  // never reached
  }
};

class TaskTest : public ::testing::Test {
 protected:
  engine::Scene scene;
  Ticker* ticker = nullptr;

  void SetUp() override {
    Time::Reset();
    scene.BeginBuild("t");
    ticker = &scene.Create("ticker").AddComponent<Ticker>();
    scene.EndBuild();
  }
  void TearDown() override {
    // Tasks refer to the ticker, so they are dropped before the scene that owns it is destroyed.
    TaskScheduler::Clear();
    Time::SetTimeScale(1);
  }
  void RunFrames(int n, double seconds = 0.1) {
    for (int i = 0; i < n; ++i) {
      // The clock moves first, so a wait that falls due in this frame ends in this frame's step.
      Time::BeginFrame(seconds);
      TaskScheduler::Step();
    }
  }
};

}  // namespace

TEST_F(TaskTest, TimeScaleZeroStopsGameWaitsButNotRealOnes) {
  ticker->StartTask(ticker->GameClock());
  ticker->StartTask(ticker->RealClock());
  RunFrames(25);  // 2.5 s
  EXPECT_EQ(ticker->game, 2);
  EXPECT_EQ(ticker->real, 2);
  Time::SetTimeScale(0);
  // Real time goes from 2.5 s to 5.5 s, adding the ticks at 3, 4 and 5, while game time stands at
  // 2.5 s.
  RunFrames(30);
  EXPECT_EQ(ticker->game, 2);
  EXPECT_EQ(ticker->real, 5);
  Time::SetTimeScale(2);
  // Game time goes from 2.5 s to 4.5 s, so the half-finished wait ends at 3 and the next one at 4.
  RunFrames(10);  // 1 s real, 2 s game
  EXPECT_EQ(ticker->game, 4);
}

TEST_F(TaskTest, FirstPartRunsAtOnceThenOncePerFrame) {
  ticker->StartTask(ticker->EveryFrame());
  EXPECT_EQ(ticker->frames, 1);
  RunFrames(3);
  EXPECT_EQ(ticker->frames, 4);
}

TEST_F(TaskTest, StopAllEndsEveryTaskIncludingTheRunningOne) {
  ticker->StartTask(ticker->StopsItself());
  ticker->StartTask(ticker->EveryFrame());
  // In the first frame StopsItself resumes first, having been started first, and ends both tasks
  // before EveryFrame gets its turn.
  RunFrames(3);
  EXPECT_EQ(ticker->game, 1);
  EXPECT_EQ(ticker->frames, 1) << "stopped before its next frame";
  EXPECT_EQ(TaskScheduler::Count(), 0u);
}

TEST_F(TaskTest, DeactivationAndDestructionEndTasks) {
  ticker->StartTask(ticker->EveryFrame());
  ticker->gameObject().SetActive(false);
  RunFrames(2);
  EXPECT_EQ(ticker->frames, 1);
  ticker->gameObject().SetActive(true);
  ticker->StartTask(ticker->GameClock());
  // Destruction is carried out by FlushDestroyed, so the count is checked only after it.
  scene.Destroy(ticker->gameObject());
  scene.FlushDestroyed();
  EXPECT_EQ(TaskScheduler::Count(), 0u);
  RunFrames(20);  // would touch the freed component if the task lived on
}

TEST_F(TaskTest, RepeatingCallKeepsItsPeriodAndSurvivesStopAll) {
  int calls = 0;
  ticker->InvokeRepeating([&] { ++calls; }, 0.5f, 1.0f);
  // A repeating call is no task in this sense: only CancelInvoke below ends it.
  ticker->StopAllTasks();
  RunFrames(4);  // 0.4 s
  EXPECT_EQ(calls, 0);
  RunFrames(21);  // 2.5 s: calls at 0.5, 1.5, 2.5
  EXPECT_EQ(calls, 3);
  ticker->CancelInvoke();
  RunFrames(20);
  EXPECT_EQ(calls, 3);
}

// A wait of S ends in the first frame at or after S: the float 0.1 is not left a frame short
// of its due (6 frames at 60 fps, not 7), and 1.5 s take exactly 45, 90 and 216 frames.
TEST_F(TaskTest, WaitsEndInTheFirstFrameAtOrAfterTheirTimeAtEveryFrameRate) {
  for (int fps : {30, 60, 144}) {
    for (float seconds : {0.1f, 1.5f}) {
      for (bool realTime : {false, true}) {
        SCOPED_TRACE(::testing::Message() << fps << " fps, " << seconds << " s, real " << realTime);
        // The three static or shared pieces of state start afresh for each combination, or ends
        // from the previous one would be counted.
        TaskScheduler::Clear();
        Time::Reset();
        ticker->ends.clear();
        ticker->StartTask(ticker->Waits(seconds, realTime));
        const double frame = 1.0 / fps;
        // At 144 fps a wait of 0.1 s needs 14.4 frames and so takes 15. The small subtraction
        // keeps rounding noise from lifting an exact 6 to 7.
        const double each = std::ceil(seconds * fps - 1e-4) * frame;  // whole frames per wait
        // Rounds to the nearest whole number, because a product such as 17.9999 would be cut to 17
        // and lose the last frame.
        RunFrames(static_cast<int>(std::lround(3 * each * fps)), frame);
        ASSERT_EQ(ticker->ends.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
          // Each wait starts in the frame where the last one ended, so the rounding up adds up:
          // 15, 30 and 45 frames at 144 fps.
          EXPECT_NEAR(ticker->ends[i], each * static_cast<double>(i + 1), 1e-9) << "wait " << i;
        }
      }
    }
  }
}
