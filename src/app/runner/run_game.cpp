#include "app/runner/run_game.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/runner/builtin_commands.h"
#include "app/runner/frame_loop.h"
#include "app/runner/quit_signals.h"
#include "app/runner/run_ads.h"
#include "app/runner/run_options.h"
#include "app/runner/run_replay.h"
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
  const std::string& replay = plan.options.replayPath;
  if (!replay.empty() && !LoadReplayFile(replay, problem)) return problem;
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

// A run from its first scene's load to its end; the window is its own when it has one.
class Session {
 public:
  Session(Plan plan, std::unique_ptr<WindowBackend> window, std::string program, std::ostream& err)
      : plan_(std::move(plan)),
        window_(std::move(window)),
        program_(std::move(program)),
        err_(err),
        ads_(plan_.options, window_ != nullptr) {
    if (window_) engine_.SetRenderer(&window_->renderer());
    WindowBackends::SetCurrent(window_.get());
    engine_.Load(plan_.options.scene);
    player_.emplace(std::move(plan_.script), engine_);
    frames_.emplace(plan_.options, engine_, *player_, window_.get());
  }

  bool Step() { return frames_->Step(); }
  bool windowed() const { return window_ != nullptr; }

  // Quits the scene and writes the dump; returns the exit code.
  int Finish() {
    // A store that did not reach its file is a failed run (the store has logged why).
    int status = engine_.Shutdown() ? 0 : 1;
    std::string problem, note;
    if (!plan_.options.recordPath.empty() &&
        !WriteRecordingFile(plan_.options.recordPath, problem, note)) {
      err_ << program_ << ": " << problem << "\n";
      status = 1;
    }
    if (!note.empty()) err_ << program_ << ": " << note << "\n";
    problem.clear();
    if (!plan_.options.dumpPath.empty() &&
        !WriteStateDump(engine_.scene(), plan_.options.dumpPath, problem)) {
      err_ << program_ << ": " << problem << "\n";
      status = 1;
    }
    engine_.SetRenderer(nullptr);
    WindowBackends::SetCurrent(nullptr);
    if (!plan_.options.logPath.empty()) engine::Log::ToStderr();
    return status;
  }

 private:
  Plan plan_;
  std::unique_ptr<WindowBackend> window_;
  std::string program_;
  std::ostream& err_;
  QuitSignals signals_;
  RunAds ads_;  // outlives the scene, which may use it to its end
  engine::Engine engine_;
  std::optional<ScriptPlayer> player_;  // both made once the scene is loaded
  std::optional<FrameLoop> frames_;
};

#ifdef __EMSCRIPTEN__
// Runs the session's frames from the browser's frame callback and exits at its end.
[[noreturn]] void RunInBrowser(std::unique_ptr<Session> session) {
  emscripten_set_main_loop_arg(
      [](void* data) {
        auto* running = static_cast<Session*>(data);
        if (running->Step()) return;
        emscripten_cancel_main_loop();
        int status = running->Finish();
        delete running;
        std::exit(status);
      },
      session.release(), 0, true);
  std::abort();  // not reached: the call above unwinds to the browser
}
#endif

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
  auto session = std::make_unique<Session>(std::move(plan), std::move(window), program, err);
#ifdef __EMSCRIPTEN__
  // In the browser a windowed run hands every frame back to the page; it never returns.
  if (session->windowed()) RunInBrowser(std::move(session));
#endif
  while (session->Step()) {
  }
  return session->Finish();
}

int RunGame(int argc, char** argv, bool isTapTap) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string program =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "hoverbirds";
  return RunGame(args, program, isTapTap, std::cout, std::cerr);
}
