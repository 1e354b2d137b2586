#pragma once
#include "engine/core/component.h"

namespace engine {

class GameObject;

// Alpha over an object and its children. A group that does not block raycasts lets presses
// through its elements to what lies behind (a panel on its way out).
class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
};

// The alpha an object draws with: the product of the enabled canvas groups on it and on its
// ancestors, each taken within [0, 1].
float EffectiveAlpha(const GameObject& object);
// False when an enabled canvas group on the object or an ancestor lets presses through.
bool BlocksRaycasts(const GameObject& object);

}  // namespace engine
