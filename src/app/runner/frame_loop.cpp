#include "app/runner/frame_loop.h"

#include "app/runner/frame_clock.h"
#include "app/runner/quit_signals.h"
#include "app/runner/run_options.h"
#include "app/runner/script_player.h"
#include "app/runner/window_backend.h"
#include "engine/core/time.h"
#include "engine/platform/wall_clock.h"
#include "engine/runtime/engine.h"

namespace {

constexpr double kTimeSlack = 1e-9;

}  // namespace

void RunFrames(const RunOptions& options, engine::Engine& engine, ScriptPlayer& script,
               WindowBackend* window) {
  const std::optional<double> limit = options.timeLimit();
  FrameClock clock(options.fps, window != nullptr);
  while (!engine::Application::IsQuitRequested() && !QuitSignals::Received()) {
    FrameClock::Frame frame = clock.Next();
    if (limit && frame.start + kTimeSlack >= *limit) break;
    if (window && !window->Pump()) break;
    script.StartFrame(frame.start);
    // The simulated wall clock keeps step with the engine's real time.
    if (engine::WallClock::IsSimulated()) engine::WallClock::Advance(frame.length);
    engine.Frame(frame.length);
    if (window) window->Present();
  }
}
