/*
 * Stands in for Java by keeping a line of text per object in a map keyed by handle. Make stores
 * the text under a fresh handle and Describe reads it back, raising for null, so the other methods
 * mostly chain the two: they read the target's text, extend it and store the result as a new
 * object. Method signatures and arguments are still checked, so a call that does not fit its
 * signature fails here too. The map and the handle counter share one non-recursive mutex.
 */
#include "engine/platform/desktop_android_bridge.h"

#include "engine/platform/java_signature.h"

namespace engine {

JavaRef DesktopAndroidBridge::Make(std::string description) {
  std::lock_guard lock(mutex_);
  JavaHandle handle = next_++;
  objects_.emplace(handle, "inert " + std::move(description));
  return Adopt(handle);
}

std::string DesktopAndroidBridge::Describe(const JavaRef& object) {
  JavaHandle handle = HandleOf(object);
  if (handle == 0) throw AndroidBridgeError("a call on a null Java object");
  std::lock_guard lock(mutex_);
  return objects_.at(handle);
}

JavaRef DesktopAndroidBridge::FindClass(std::string_view className) {
  return Make("class " + std::string(className));
}

JavaRef DesktopAndroidBridge::GetStaticObjectField(const JavaRef& cls, std::string_view field,
                                                   std::string_view) {
  // Describe has released mutex_ before Make takes it; holding it across both would deadlock.
  // Prefixes pile up: field "c" of "inert class a.B" is stored as "inert inert class a.B.c".
  return Make(Describe(cls) + "." + std::string(field));
}

std::int32_t DesktopAndroidBridge::GetStaticIntField(const JavaRef& cls, std::string_view) {
  // Called for its null check alone; the text is dropped.
  Describe(cls);
  return 0;
}

JavaRef DesktopAndroidBridge::NewString(std::string_view utf8) {
  return Make("string \"" + std::string(utf8) + "\"");
}

JavaRef DesktopAndroidBridge::CallObjectMethod(const JavaRef& target, std::string_view method,
                                               std::string_view signature,
                                               const std::vector<JavaArg>& args) {
  // Runs before the target is looked at, so a bad signature is reported even when the target is
  // null.
  CheckJavaCall(signature, args, JavaKind::Object);
  return Make(Describe(target) + "." + std::string(method) + "()");
}

void DesktopAndroidBridge::CallVoidMethod(const JavaRef& target, std::string_view,
                                          std::string_view signature,
                                          const std::vector<JavaArg>& args) {
  CheckJavaCall(signature, args, JavaKind::Void);
  Describe(target);
}

JavaRef DesktopAndroidBridge::CallStaticObjectMethod(const JavaRef& cls, std::string_view method,
                                                     std::string_view signature,
                                                     const std::vector<JavaArg>& args) {
  return CallObjectMethod(cls, method, signature, args);
}

std::string DesktopAndroidBridge::ToString(const JavaRef& object) {
  return object ? Describe(object) : "null";
}

void DesktopAndroidBridge::RunOnUiThread(const JavaRef& activity,
                                         std::function<void(AndroidBridge&)>) {
  Describe(activity);
  throw AndroidBridgeError("not running on Android: there is no Android UI thread");
}

void DesktopAndroidBridge::Release(JavaHandle handle) noexcept {
  std::lock_guard lock(mutex_);
  objects_.erase(handle);
}

}  // namespace engine
