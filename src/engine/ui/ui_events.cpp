/*
 * Turns pointer and key events into button clicks and focus changes through one file-wide state
 * that the event handlers, the queries and the component hooks share. A press looks up the topmost
 * control and remembers a button, moves only refresh whether the pointer is still over it, and a
 * release looks up again and clicks if it finds the same button. The state holds raw pointers, so
 * a control that goes away must be passed to Forget first, or a later event would use a dangling
 * one.
 */
#include "engine/ui/ui_events.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

struct PointerState {
  Button* pressed = nullptr;
  bool overPressed = false;  // the pointer is over the pressed button
  InputField* focused = nullptr;
};

PointerState state;

// What a press at a point reaches: at most one of the two.
struct Target {
  Button* button = nullptr;
  InputField* field = nullptr;
};

template <class T>
T* Usable(const GameObject& object) {
  T* control = object.GetComponent<T>();
  return control && control->interactable && control->isActiveAndEnabled() ? control : nullptr;
}

Target TopTarget(const Scene& scene, Vector2 point) {
  Target top;
  ForEachInUiOrder(scene, [&](GameObject& object) {
    const UiRect* rect = object.GetComponent<UiRect>();
    if (!rect || !rect->Contains(point)) return;
    if (Button* button = Usable<Button>(object)) {
      // The visit runs back to front, so a later hit replaces an earlier one. An object without a
      // usable control leaves the target alone and does not block what lies under it.
      top = {button, nullptr};
    } else if (InputField* field = Usable<InputField>(object)) {
      top = {nullptr, field};
    }
  });
  return top;
}

void Press(const Scene& scene, Vector2 point) {
  Target target = TopTarget(scene, point);
  state.pressed = target.button;
  state.overPressed = target.button != nullptr;
  // The focus pointer is not written here: it changes only through SetFocus, Forget and Reset.
  if (target.field) {
    target.field->ActivateInputField();
  } else if (state.focused) {
    state.focused->EndEdit();
  }
}

void Release(const Scene& scene, Vector2 point) {
  // Cleared before the listeners run, so they see no button held, and a release elsewhere leaves
  // no press behind.
  Button* pressed = std::exchange(state.pressed, nullptr);
  state.overPressed = false;
  if (pressed && TopTarget(scene, point).button == pressed) pressed->onClick.Invoke();
}

void Move(Vector2 point) {
  if (!state.pressed) return;
  const UiRect* rect = state.pressed->gameObject().GetComponent<UiRect>();
  state.overPressed = rect && rect->Contains(point);
}

}  // namespace

void UiEvents::Route(const InputEvent& event, Scene& scene) {
  using Kind = InputEvent::Kind;
  if (event.kind == Kind::KeyDown) {
    if (event.key == Key::Return && state.focused) state.focused->EndEdit();
    return;
  }
  if (event.pointer != 0) return;
  switch (event.kind) {
    case Kind::PointerDown: Press(scene, event.position); break;
    case Kind::PointerUp: Release(scene, event.position); break;
    case Kind::PointerMove: Move(event.position); break;
    default: break;
  }
}

void UiEvents::Reset() { state = {}; }

Button* UiEvents::pressedButton() { return state.pressed; }
InputField* UiEvents::focusedField() { return state.focused; }

bool UiEvents::IsPressed(const Button& button) {
  return state.pressed == &button && state.overPressed;
}

void UiEvents::SetFocus(InputField* field) { state.focused = field; }

void UiEvents::Forget(const Component& component) {
  if (state.pressed && static_cast<const Component*>(state.pressed) == &component) {
    state.pressed = nullptr;
    state.overPressed = false;
  }
  if (state.focused && static_cast<const Component*>(state.focused) == &component) {
    state.focused = nullptr;
  }
}

}  // namespace engine
