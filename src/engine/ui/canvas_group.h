#pragma once
#include "engine/core/component.h"

namespace engine {

// Alpha over an object and its children.
class CanvasGroup : public Cloneable<CanvasGroup> {
 public:
  float alpha = 1;
};

}  // namespace engine
