#include "device/status_bar_manager.h"

#include "engine/core/log.h"

using engine::AndroidBridge;
using engine::JavaRef;

std::int32_t StatusBarManager::newStatusBarValue = 0;

void StatusBarManager::Show() { setStatusBarValue(kFlagForceNotFullscreen); }

void StatusBarManager::Hide() { setStatusBarValue(kFlagFullscreen); }

// The handles taken here are released when they go out of scope, on errors too.
void StatusBarManager::setStatusBarValue(std::int32_t value) {
  newStatusBarValue = value;
  std::shared_ptr<AndroidBridge> bridge = AndroidBridge::Current();
  JavaRef activity = bridge->CurrentActivity();
  engine::Log::Info(bridge->ToString(activity));
  bridge->RunOnUiThread(activity,
                        [value](AndroidBridge& ui) { setStatusBarValueInThread(ui, value); });
}

// Value as both flags and mask: that one bit is set and every other flag keeps its state.
void StatusBarManager::setStatusBarValueInThread(AndroidBridge& bridge, std::int32_t value) {
  JavaRef activity = bridge.CurrentActivity();
  JavaRef window = bridge.CallObjectMethod(activity, "getWindow", "()Landroid/view/Window;");
  bridge.CallVoidMethod(window, "setFlags", "(II)V", {value, value});
}
