#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/platform/android_bridge.h"

// A component with static operations only: shows or hides the Android status bar by the
// window's flags, on the Android UI thread. Errors of the Android bridge (no activity, no window …)
// reach the caller as engine::AndroidBridgeError, after the operation's bridge handles have been
// released; an error on the UI thread goes to the UI thread's own handling.
class StatusBarManager : public engine::Cloneable<StatusBarManager> {
 public:
  static constexpr std::int32_t kFlagFullscreen = 1024;          // FLAG_FULLSCREEN
  static constexpr std::int32_t kFlagForceNotFullscreen = 2048;  // FLAG_FORCE_NOT_FULLSCREEN

  static std::int32_t newStatusBarValue;  // the flag asked for last

  static void Show();  // sets FLAG_FORCE_NOT_FULLSCREEN
  static void Hide();  // sets FLAG_FULLSCREEN

 private:
  static void setStatusBarValue(std::int32_t value);
  static void setStatusBarValueInThread(engine::AndroidBridge& bridge, std::int32_t value);
};
