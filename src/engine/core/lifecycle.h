#pragma once

namespace engine {

class Component;
class GameObject;

// The life-cycle steps that object activity, enabling and destruction drive.
class Lifecycle {
 public:
  static void Wake(Component& c);    // Awake once, then OnEnable when enabled and active
  static void Sleep(Component& c);   // OnDisable when enabled; its frame tasks end
  static void WakeTree(GameObject& root);
  static void SleepTree(GameObject& root);
  static void End(Component& c);     // Sleep, then OnDestroy
  static void Start(Component& c);   // Start once
  static bool IsLive(const Component& c);
};

}  // namespace engine
