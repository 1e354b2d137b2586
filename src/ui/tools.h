#pragma once
#include <memory>

namespace engine {
class GameObject;
}

// Shows and hides panels: a show activates the panel and fades it in, a hide fades it out and
// then deactivates it (through the panel's UIMananger). Main thread only.
class Tools {
 public:
  static Tools& Ins();  // created on first use

  void ShowUI(engine::GameObject* uiOb);
  void HideUI(engine::GameObject* uiOb);

 private:
  Tools() = default;
  static inline std::unique_ptr<Tools> ins;
};
