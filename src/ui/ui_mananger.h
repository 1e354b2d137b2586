#pragma once
#include "engine/core/component.h"

namespace engine {
class CanvasGroup;
}

// A panel's fades: its canvas group and the fade time.
class UIMananger : public engine::Cloneable<UIMananger> {
 public:
  engine::CanvasGroup* canvasGroup = nullptr;
  float time = 0.5f;

  void ShowUI();  // fades the group to alpha 1
  void HideUI();  // fades the group to alpha 0, then deactivates the panel
};
