#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/wall_clock.h"
#include "mediation/local_sdk.h"

// What the command line asks of a run.
struct RunOptions {
  bool help = false;
  bool headless = false;
  bool fullscreen = false;  // a window: start in desktop fullscreen
  std::string scriptPath;         // empty: no script
  std::optional<double> seconds;  // stop after this much real time
  int fps = 60;
  int screenWidth = 540;
  int screenHeight = 960;
  std::string scene = "Main";
  std::string prefsPath;                       // empty: the store's default file
  std::string logPath;                         // empty: standard error
  std::optional<std::uint64_t> seed;           // empty: from the clock
  std::optional<engine::LocalDateTime> clock;  // empty: the system clock
  bool debug = false;
  bool autopilot = false;
  std::string dumpPath;      // empty: no dump at the end
  std::string adConfigPath;  // empty: the ad configuration is looked up
  std::string replayPath;    // empty: no recording played back at the start
  std::string recordPath;    // empty: the run's last game is not written
  mediation::ViewerMode adViewer = mediation::ViewerMode::Watch;  // headless runs

  static constexpr double kDefaultHeadlessSeconds = 30;
  // The real-time limit of the run: --seconds, else 30 s headless; none for a window.
  std::optional<double> timeLimit() const;
};

// "WxH", whole pixels above 0, into WIDTH and HEIGHT; the problem, empty when fine.
std::string ParseScreenSize(const std::string& text, int& width, int& height);

// Reads ARGS (without the program name) into OUT; false with a one-line PROBLEM naming the
// option at fault.
bool ParseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& problem);
