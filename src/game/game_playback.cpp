/*
 * Feeds a recording back into the running engine. Begin restores the random state and the physics
 * accumulator, then installs two callbacks: NextStep hands the clock each recorded step and
 * advances frame_, and a frame-start hook runs the continues that are due. ApplyFlaps takes the
 * other events. Both share the cursor nextEvent_ and stop at the other's kind, so events keep
 * their recorded order.
 */
#include "game/game_playback.h"

#include "engine/core/time.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/frame_start_hooks.h"

void GamePlayback::Begin(GameRecording recording, Apply continues) {
  End();
  recording_ = std::move(recording);
  continues_ = std::move(continues);
  frame_ = runFrames_ = 0;
  run_ = nextEvent_ = 0;
  active_ = true;
  engine::Random::Restore(recording_.random);
  engine::Engine::Current().SetFixedAccumulator(recording_.fixedAccumulator);
  engine::Time::SetGameSteps([this] { return NextStep(); });
  hook_ = engine::FrameStartHooks::Add([this](double) { ApplyContinues(); });
}

void GamePlayback::End() {
  if (!active_) return;
  active_ = false;
  engine::Time::SetGameSteps(nullptr);
  engine::FrameStartHooks::Remove(hook_);
}

// Called as each frame begins; past the recording's end the frames run on real time.
std::optional<double> GamePlayback::NextStep() {
  if (run_ >= recording_.steps.size()) return std::nullopt;
  const GameRecording::StepRun& run = recording_.steps[run_];
  ++frame_;
  // A run of 3 frames returns its step three times; the third call already moves on to the next
  // run.
  if (++runFrames_ == run.frames) {
    ++run_;
    runFrames_ = 0;
  }
  return run.step;
}

void GamePlayback::ApplyContinues() {
  const auto& events = recording_.events;
  while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame_ &&
         events[nextEvent_].kind == GameRecording::Event::Kind::Continue) {
    // Restored before the callback, so that whatever it draws matches the recorded game.
    engine::Random::Restore({recording_.random.seed, events[nextEvent_].draws});
    continues_(events[nextEvent_++]);
  }
}

void GamePlayback::ApplyFlaps(const Apply& apply) {
  const auto& events = recording_.events;
  while (nextEvent_ < events.size() && events[nextEvent_].frame <= frame_ &&
         events[nextEvent_].kind != GameRecording::Event::Kind::Continue) {
    apply(events[nextEvent_++]);
  }
}
