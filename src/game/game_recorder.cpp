/*
 * Builds a GameRecording while a game runs. Begin notes the random state, the physics accumulator
 * and each spawner's clock and movers; CatchUp then appends the step of each new frame, and Add
 * stamps events with a frame number counted from the first tap.
 */
#include "game/game_recorder.h"

#include "engine/core/time.h"
#include "engine/runtime/engine.h"

void GameRecorder::Begin(int players, const std::vector<ZhuZiController*>& spawners) {
  recording_ = {};
  recording_.random = engine::Random::Tell();
  recording_.players = players;
  recording_.fixedAccumulator = engine::Engine::Current().fixedAccumulator();
  for (const ZhuZiController* spawner : spawners) {
    recording_.lanes.push_back({spawner->SecondsToNextTick(), spawner->Movers()});
  }
  recording_.playerScores.assign(static_cast<std::size_t>(players), 0);
  // The first tap's own frame is number 0 and its step is not kept, which matches a playback that
  // supplies steps from the following frame on.
  firstFrame_ = lastFrame_ = engine::Time::frameCount();
  heldFrames_ = 0;
  active_ = true;
}

void GameRecorder::CatchUp() {
  if (!active_) return;
  // Every frame passes through here, so a gap holds frames of this same step.
  const double step = engine::Time::gameStep();
  for (const long long now = engine::Time::frameCount(); lastFrame_ < now; ++lastFrame_) {
    if (step > 0) {
      recording_.AddStep(step);
    } else {
      ++heldFrames_;
    }
  }
}

void GameRecorder::Continue() {
  Add({.kind = GameRecording::Event::Kind::Continue, .draws = engine::Random::Tell().draws});
}

void GameRecorder::Add(GameRecording::Event event) {
  if (!active_) return;
  CatchUp();
  // First frame 100, current frame 112 and 5 held frames give 7. CatchUp must run first, or
  // lastFrame_ and heldFrames_ would be behind.
  event.frame = static_cast<std::uint32_t>(lastFrame_ - firstFrame_ - heldFrames_);
  recording_.events.push_back(event);
}

const GameRecording& GameRecorder::Take(int score, const std::vector<int>& playerScores) {
  CatchUp();
  recording_.score = score;
  recording_.playerScores = playerScores;
  return recording_;
}
