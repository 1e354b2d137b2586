#pragma once
#include <cstdint>

// The platform's status-bar utility, for the state that the ad manager asks for.
class AndroidStatusBar {
 public:
  static constexpr std::int32_t kFlagFullscreen = 0x400;    // window: FLAG_FULLSCREEN
  static constexpr std::int32_t kLayoutStable = 0x100;      // SYSTEM_UI_FLAG_LAYOUT_STABLE
  static constexpr std::int32_t kLayoutFullscreen = 0x400;  // SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN

  // Visible over the content: the status bar is shown and drawn over the game, whose content
  // extends up under it. Applied on the Android UI thread; nothing happens off Android, and
  // a bridge error is logged rather than raised, since the game goes on without it.
  static void SetVisibleOverContent();
};
