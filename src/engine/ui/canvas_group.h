#pragma once
#include "engine/core/component.h"

namespace engine {

class GameObject;

// Alpha over an object and its children.
class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1;
};

// The alpha an object draws with: the product of the enabled canvas groups on it and on its
// ancestors, each taken within [0, 1].
float EffectiveAlpha(const GameObject& object);

}  // namespace engine
