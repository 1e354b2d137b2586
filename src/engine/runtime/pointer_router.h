#pragma once
#include "engine/input/input.h"

namespace engine {

class Scene;

// Hands pointer events to the UI and to colliders: a press on a collider reaches its
// object's components, and so does the release that follows, wherever it happens.
class PointerRouter {
 public:
  static void Route(const InputEvent& event, Scene& scene);
  static void Reset();
};

}  // namespace engine
