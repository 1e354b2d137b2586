#pragma once
#include "engine/input/input.h"

namespace engine {

class Scene;

// Hands pointer events to the UI and to colliders, one owner a press: the UI first (it is drawn
// on top), else the collider under the pointer. A primary press on a collider reaches its
// object's components, and so does the release that follows, wherever it happens. A press is a
// control's when the UI takes it or the collider's object has a component that handles presses
// (OnMouseDown or OnMouseUp); the game's own tap handling does not see such presses.
class PointerRouter {
 public:
  // True when EVENT is a press that a control took.
  static bool Route(const InputEvent& event, Scene& scene);
  static void Reset();
};

}  // namespace engine
