/*
 * Holds the bridge in use behind a mutex and ties each Java reference to the bridge that made it.
 * Adopt wraps a handle in a shared slot, whose destructor gives the handle back.
 */
#include "engine/platform/android_bridge.h"

#include <mutex>

#include "engine/platform/desktop_android_bridge.h"

namespace engine {
namespace {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<AndroidBridge> bridge;
};

Installed& State() {
  static Installed state;
  return state;
}

}  // namespace

JavaRef::Slot::~Slot() {
  // The lock keeps the bridge alive during Release and yields nothing once the bridge is gone.
  if (auto live = bridge.lock()) live->Release(handle);
}

std::shared_ptr<AndroidBridge> AndroidBridge::Current() {
  Installed& s = State();
  std::lock_guard lock(s.mutex);
  // Also reached after Install was given null, which brings the desktop bridge back.
  if (!s.bridge) s.bridge = std::make_shared<DesktopAndroidBridge>();
  return s.bridge;
}

void AndroidBridge::Install(std::shared_ptr<AndroidBridge> bridge) {
  Installed& s = State();
  std::lock_guard lock(s.mutex);
  s.bridge = std::move(bridge);
}

JavaRef AndroidBridge::CurrentActivity() {
  JavaRef player = FindClass(kPlayerClass);
  return GetStaticObjectField(player, kCurrentActivityField, kActivityType);
}

JavaRef AndroidBridge::Adopt(JavaHandle handle) {
  JavaRef ref;
  if (handle != 0)
    ref.slot_ = std::make_shared<const JavaRef::Slot>(weak_from_this(), this, handle);
  return ref;
}

JavaHandle AndroidBridge::HandleOf(const JavaRef& ref) const {
  if (!ref) return 0;
  // A handle is one bridge's own number and could name a different object in another.
  if (ref.slot_->owner != this) throw AndroidBridgeError("a Java reference of another bridge");
  return ref.slot_->handle;
}

}  // namespace engine
