#pragma once
#include <optional>

#include "app/runner/frame_clock.h"

struct RunOptions;
class ScriptPlayer;
class WindowBackend;
namespace engine {
class Engine;
}

// The frames of the loaded scene, one Step at a time, until the run's time limit, the
// application's quit, a quit signal or (with a WINDOW) the window's close.
class FrameLoop {
 public:
  FrameLoop(const RunOptions& options, engine::Engine& engine, ScriptPlayer& script,
            WindowBackend* window);
  // Runs one frame; false, without running one, once the run is over.
  bool Step();

 private:
  engine::Engine& engine_;
  ScriptPlayer& script_;
  WindowBackend* window_;
  std::optional<double> limit_;
  FrameClock clock_;
};

// Runs every frame of the run, returning at its end.
void RunFrames(const RunOptions& options, engine::Engine& engine, ScriptPlayer& script,
               WindowBackend* window);
