/*
 * Shows short Android toasts through Java references cached in static fields. ShowToast logs the
 * text, runs Init when there is no context yet, then queues a step that builds and shows the
 * toast. Bridge errors raised in either stage end in the log.
 */
#include "device/android_toast.h"

#include "engine/core/log.h"

using engine::AndroidBridge;
using engine::AndroidBridgeError;
using engine::JavaRef;
using engine::Log;

engine::JavaRef AndroidToast::nimboPlayer;
engine::JavaRef AndroidToast::Toast;
engine::JavaRef AndroidToast::javaString;
engine::JavaRef AndroidToast::activity;
engine::JavaRef AndroidToast::context;

void AndroidToast::Init() {
  std::shared_ptr<AndroidBridge> bridge = AndroidBridge::Current();
  // The order matters: the activity is read from the player class and the context from the
  // activity. If a call throws, the fields already set stay, and the next Init goes on from the
  // first empty one.
  if (!nimboPlayer) nimboPlayer = bridge->FindClass(AndroidBridge::kPlayerClass);
  if (!Toast) Toast = bridge->FindClass("android.widget.Toast");
  if (!javaString) javaString = bridge->NewString("");
  if (!activity)
    activity = bridge->GetStaticObjectField(nimboPlayer, AndroidBridge::kCurrentActivityField,
                                            AndroidBridge::kActivityType);
  // Without a current activity the context stays empty, so a later ShowToast runs Init again.
  if (!context && activity)
    context =
        bridge->CallObjectMethod(activity, "getApplicationContext", "()Landroid/content/Context;");
}

void AndroidToast::ShowToast(const std::string& text) {
  Log::Info(text);
  try {
    if (!context) Init();
  } catch (const AndroidBridgeError& error) {
    Log::Error(error.what());
  }
  // Reached after a caught error as well as after an Init that found no activity.
  if (!context) {
    Log::Info("Toast 初始化失败，context == null");
    return;
  }
  try {
    std::shared_ptr<AndroidBridge> bridge = AndroidBridge::Current();
    javaString = bridge->NewString(text);
    if (!bridge->IsAndroid()) return;
    // The step keeps its own references, so it shows this call's text whatever comes later.
    bridge->RunOnUiThread(
        activity, [toastClass = Toast, ctx = context, str = javaString](AndroidBridge& ui) {
          std::int32_t shortLength = ui.GetStaticIntField(toastClass, "LENGTH_SHORT");
          JavaRef toast = ui.CallStaticObjectMethod(
              toastClass, "makeText",
              "(Landroid/content/Context;Ljava/lang/CharSequence;I)Landroid/widget/Toast;",
              {ctx, str, shortLength});
          ui.CallVoidMethod(toast, "show", "()V");
        });
  } catch (const AndroidBridgeError& error) {
    Log::Error(error.what());
  }
}
