#pragma once
#include "engine/input/input.h"

namespace engine {

class Scene;
class Component;
class Button;
class InputField;

// Routes pointer events to the UI: buttons click on a release over the pressed button.
// Only the primary pointer works the UI; the topmost (last drawn) live, interactable button or
// input field under it takes a press. A press also moves the input focus, and Return ends the
// focused field's edit.
class UiEvents {
 public:
  static void Route(const InputEvent& event, Scene& scene);
  static void Reset();  // forgets the press and the focus, calling nothing

  static Button* pressedButton();
  static InputField* focusedField();

  // Component side.
  static bool IsPressed(const Button& button);
  static void SetFocus(InputField* field);
  static void Forget(const Component& component);  // it goes away: drop any press or focus on it
};

}  // namespace engine
