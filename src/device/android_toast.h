#pragma once
#include <string>

#include "engine/platform/android_bridge.h"

// Short toast messages over whatever is on screen, through the Android bridge in use.
// Static members only; called on the engine's main thread.
class AndroidToast {
 public:
  static engine::JavaRef nimboPlayer;  // the engine's Android player class
  static engine::JavaRef Toast;        // android.widget.Toast
  static engine::JavaRef javaString;   // the text of the latest toast
  static engine::JavaRef activity;     // the current activity
  static engine::JavaRef context;      // its application context

  // Fills every field that is not yet set, in the order above.
  static void Init();
  // Logs text and shows it as a short toast on the Android UI thread.
  static void ShowToast(const std::string& text);
};
