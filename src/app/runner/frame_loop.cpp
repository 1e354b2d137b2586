/*
 * Drives the run frame by frame in a fixed order: quit checks, clock, window events, script,
 * engine, picture. RunFrames repeats Step to the end; a caller with its own loop can call Step
 * directly.
 */
#include "app/runner/frame_loop.h"

#include "app/runner/quit_signals.h"
#include "app/runner/run_options.h"
#include "app/runner/script_player.h"
#include "app/runner/window_backend.h"
#include "engine/core/time.h"
#include "engine/platform/wall_clock.h"
#include "engine/runtime/engine.h"

namespace {

// Lets a start that rounding puts just below the limit count as reached.
constexpr double kTimeSlack = 1e-9;

}  // namespace

FrameLoop::FrameLoop(const RunOptions& options, engine::Engine& engine, ScriptPlayer& script,
                     WindowBackend* window)
    : engine_(engine),
      script_(script),
      window_(window),
      limit_(options.timeLimit()),
      clock_(options.fps, window != nullptr) {}

bool FrameLoop::Step() {
  if (engine::Application::IsQuitRequested() || QuitSignals::Received()) return false;
  FrameClock::Frame frame = clock_.Next();
  // At 60 fps with a limit of 2 s, frames 0 to 119 run; frame 120 would start at 2.0.
  if (limit_ && frame.start + kTimeSlack >= *limit_) return false;
  if (window_ && !window_->Pump()) return false;
  // Before the engine's frame, so that script input is there for it.
  script_.StartFrame(frame.start);
  // The simulated wall clock keeps step with the engine's real time.
  if (engine::WallClock::IsSimulated()) engine::WallClock::Advance(frame.length);
  engine_.Frame(frame.length);
  if (window_) window_->Present();
  return true;
}

void RunFrames(const RunOptions& options, engine::Engine& engine, ScriptPlayer& script,
               WindowBackend* window) {
  FrameLoop loop(options, engine, script, window);
  while (loop.Step()) {
  }
}
