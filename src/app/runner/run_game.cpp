#include "app/runner/run_game.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/runner/builtin_commands.h"
#include "app/runner/frame_loop.h"
#include "app/runner/quit_signals.h"
#include "app/runner/run_ads.h"
#include "app/runner/run_options.h"
#include "app/runner/script_player.h"
#include "app/runner/state_dump.h"
#include "app/runner/usage.h"
#include "app/runner/window_backend.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/launch_config.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_manager.h"
#include "engine/runtime/script/script.h"

namespace {

struct Plan {
  RunOptions options;
  Script script;
};

// Checks everything the command line names before anything is written; returns the problem.
std::string CheckInput(const std::vector<std::string>& args, Plan& plan) {
  std::string problem;
  if (!ParseRunOptions(args, plan.options, problem)) return problem + " (see --help)";
  if (plan.options.help) return {};
  const std::string& script = plan.options.scriptPath;
  if (!script.empty() && !LoadScript(script, plan.script, problem)) return problem;
  if (!engine::SceneManager::Has(plan.options.scene)) {
    return "--scene: no scene named '" + plan.options.scene + "' (see --help)";
  }
  return {};
}

std::unique_ptr<WindowBackend> OpenWindow(const RunOptions& options, const std::string& program,
                                          std::string& problem) {
  const std::string howTo =
      "run with --headless, or under xvfb-run (xvfb-run -a " + program + " [options])";
  if (!HasDisplay()) {
    problem = "no display for a window (DISPLAY and WAYLAND_DISPLAY are unset): " + howTo;
    return nullptr;
  }
  std::unique_ptr<WindowBackend> window = WindowBackends::Create();
  if (!window) {
    problem = "this build has no window backend: run with --headless";
  } else if (!window->Open(options, problem)) {
    problem = "cannot open a window (" + problem + "): " + howTo;
    window.reset();
  }
  return window;
}

void StartClocks(const RunOptions& options) {
  std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
  if (options.clock) {
    engine::WallClock::UseSimulated(engine::FromLocal(*options.clock));
  } else if (options.headless) {
    engine::WallClock::UseSimulated(now);
  } else {
    engine::WallClock::UseSystem();
  }
  engine::Random::Seed(options.seed ? *options.seed
                                    : static_cast<std::uint64_t>(now.time_since_epoch().count()));
}

// Sets the process-wide state of the run; sets the PROBLEM when the log cannot be opened.
void Configure(const RunOptions& options, bool isTapTap, std::string& problem) {
  if (!options.logPath.empty() && !engine::Log::ToFile(options.logPath)) {
    problem = "--log: cannot open " + options.logPath + " (" + std::strerror(errno) + ")";
    return;
  }
  engine::LaunchConfig::Current() = {
      .isTapTap = isTapTap, .debug = options.debug, .autopilot = options.autopilot};
  engine::Screen::SetSize(options.screenWidth, options.screenHeight);
  StartClocks(options);
  engine::Prefs::Open(options.prefsPath.empty() ? engine::Prefs::DefaultPath() : options.prefsPath);
}

// Runs the first scene to the end of the run and quits; returns the exit code.
int Play(Plan& plan, WindowBackend* window, const std::string& program, std::ostream& err) {
  QuitSignals signals;
  RunAds ads(plan.options,
             window != nullptr);  // outlives the scene, which may use it to its end
  engine::Engine engine;
  if (window) engine.SetRenderer(&window->renderer());
  engine.Load(plan.options.scene);
  ScriptPlayer player(std::move(plan.script), engine);
  RunFrames(plan.options, engine, player, window);
  // A store that did not reach its file is a failed run (the store has logged why).
  int status = engine.Shutdown() ? 0 : 1;
  std::string problem;
  if (!plan.options.dumpPath.empty() &&
      !WriteStateDump(engine.scene(), plan.options.dumpPath, problem)) {
    err << program << ": " << problem << "\n";
    status = 1;
  }
  engine.SetRenderer(nullptr);
  return status;
}

}  // namespace

int RunGame(const std::vector<std::string>& args, const std::string& program, bool isTapTap,
            std::ostream& out, std::ostream& err) {
  RegisterBuiltinCommands();
  Plan plan;
  std::string problem = CheckInput(args, plan);
  if (problem.empty() && plan.options.help) {
    out << UsageText(program, isTapTap);
    return 0;
  }
  std::unique_ptr<WindowBackend> window;
  if (problem.empty() && !plan.options.headless)
    window = OpenWindow(plan.options, program, problem);
  if (problem.empty()) Configure(plan.options, isTapTap, problem);
  if (!problem.empty()) {
    err << program << ": " << problem << "\n";
    return 2;
  }
  int status = Play(plan, window.get(), program, err);
  if (!plan.options.logPath.empty()) engine::Log::ToStderr();
  return status;
}

int RunGame(int argc, char** argv, bool isTapTap) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string program =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "hoverbirds";
  return RunGame(args, program, isTapTap, std::cout, std::cerr);
}
