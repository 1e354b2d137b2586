/*
 * Queues one step on the Android UI thread that takes the window out of full screen and lays its
 * content out under the status bar.
 */
#include "device/android_status_bar.h"

#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"

using engine::AndroidBridge;
using engine::JavaRef;

void AndroidStatusBar::SetVisibleOverContent() {
  std::shared_ptr<AndroidBridge> bridge = AndroidBridge::Current();
  if (!bridge->IsAndroid()) return;
  try {
    bridge->RunOnUiThread(bridge->CurrentActivity(), [](AndroidBridge& ui) {
      JavaRef window =
          ui.CallObjectMethod(ui.CurrentActivity(), "getWindow", "()Landroid/view/Window;");
      ui.CallVoidMethod(window, "clearFlags", "(I)V", {kFlagFullscreen});
      JavaRef decorView = ui.CallObjectMethod(window, "getDecorView", "()Landroid/view/View;");
      // The setter replaces the whole mask: 0x100 | 0x400 = 0x500, and flags left out are cleared.
      ui.CallVoidMethod(decorView, "setSystemUiVisibility", "(I)V",
                        {kLayoutStable | kLayoutFullscreen});
    });
  } catch (const engine::AndroidBridgeError& error) {
    engine::Log::Error(error.what());
  }
}
