#pragma once
#include "engine/input/input.h"

namespace engine {

class Scene;
class Component;
class Button;
class InputField;

// Routes pointer events to the UI: buttons click on a release over the pressed button.
// The topmost (last drawn) visible element under a finger or the mouse that takes presses (a
// button, a text input, an image that is a raycast target: a panel's background) owns the
// press; what lies behind it gets nothing. Only the primary pointer works the controls; other
// fingers on the UI are taken and work nothing. The taps of keys and controllers (pointers from
// kKeyTapPointer on) are never the UI's. A press also moves the input focus, and Return ends
// the focused field's edit.
class UiEvents {
 public:
  // True when the UI takes EVENT, a press on one of its elements.
  static bool Route(const InputEvent& event, Scene& scene);
  static void Reset();  // forgets the press and the focus, calling nothing

  static Button* pressedButton();
  static InputField* focusedField();

  // Component side.
  static bool IsPressed(const Button& button);
  static void SetFocus(InputField* field);
  static void Forget(const Component& component);  // it goes away: drop any press or focus on it
};

}  // namespace engine
