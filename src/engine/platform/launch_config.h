#pragma once

namespace engine {

// How the application was started: set by the executable before the first scene loads.
struct LaunchConfig {
  bool isTapTap = true;   // the store build; false for the settings build
  bool debug = false;     // --debug: the scenes' debug switches
  bool autopilot = false; // --autopilot

  static LaunchConfig& Current() {
    static LaunchConfig config;
    return config;
  }
};

}  // namespace engine
