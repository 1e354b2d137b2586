#pragma once
#include "engine/input/input.h"

namespace engine {

class Scene;

// Routes pointer events to the UI: buttons click on a release over the pressed button.
class UiEvents {
 public:
  static void Route(const InputEvent& event, Scene& scene);
  static void Reset();
};

}  // namespace engine
