#pragma once

struct RunOptions;
class ScriptPlayer;
class WindowBackend;
namespace engine {
class Engine;
}

// Runs frames of the loaded scene until the run's time limit, the application's quit, a quit
// signal or (with a WINDOW) the window's close.
void RunFrames(const RunOptions& options, engine::Engine& engine, ScriptPlayer& script,
               WindowBackend* window);
