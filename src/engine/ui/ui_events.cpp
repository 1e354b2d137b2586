/*
 * Turns pointer and key events into clicks and focus changes, with the press and the focus kept in
 * one shared record. A press walks the UI for the topmost element, remembers its button and moves
 * the focus; a move updates only whether the pointer is over that button; a release walks the UI
 * again and clicks if the same button is still on top. The record holds plain pointers, so a
 * control must be passed to Forget before it goes away.
 */
#include "engine/ui/ui_events.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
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

// What a press at a point reaches: the topmost element that takes presses, and the control on
// it, if it works.
struct Target {
  bool taken = false;
  Button* button = nullptr;
  InputField* field = nullptr;
};

template <class T>
T* Usable(const GameObject& object) {
  T* control = object.GetComponent<T>();
  return control && control->interactable && control->isActiveAndEnabled() ? control : nullptr;
}

// Interactable plays no part here: a button that is switched off that way still takes the press,
// though ControlOf then yields no control for it.
bool TakesPresses(const GameObject& object) {
  const Image* image = object.GetComponent<Image>();
  if (image && image->enabled() && image->raycastTarget) return true;
  const Button* button = object.GetComponent<Button>();
  const InputField* field = object.GetComponent<InputField>();
  return (button && button->enabled()) || (field && field->enabled());
}

// The control of the element pressed: its own, else the nearest ancestor's (a picture on a
// button presses the button).
Target ControlOf(GameObject& element) {
  for (Transform* t = &element.transform(); t; t = t->parent()) {
    GameObject& object = t->gameObject();
    const bool hasControl = object.GetComponent<Button>() || object.GetComponent<InputField>();
    if (!hasControl) continue;
    Button* button = Usable<Button>(object);
    // The climb ends at the first object with a control even if that control is unusable, so a
    // dead button never passes its press to an outer one. A usable button wins over a field on the
    // same object.
    return {true, button, button ? nullptr : Usable<InputField>(object)};
  }
  return {true};
}

Target TopTarget(const Scene& scene, Vector2 point) {
  GameObject* top = nullptr;
  ForEachInUiOrder(scene, [&](GameObject& object) {
    const UiRect* rect = object.GetComponent<UiRect>();
    if (!rect || !rect->Contains(point) || !TakesPresses(object)) return;
    // Not a panel that is yet to fade in (alpha 0), nor one on its way out.
    if (EffectiveAlpha(object) > 0 && BlocksRaycasts(object)) top = &object;
  });
  return top ? ControlOf(*top) : Target{};
}

Target Press(const Scene& scene, Vector2 point) {
  Target target = TopTarget(scene, point);
  state.pressed = target.button;
  state.overPressed = target.button != nullptr;
  if (target.field) {
    // The field ends the previous field's edit itself, and pressing the focused field again
    // changes nothing. Any other press, even on empty space, ends the edit below.
    target.field->ActivateInputField();
  } else if (state.focused) {
    state.focused->EndEdit();
  }
  return target;
}

void Release(const Scene& scene, Vector2 point) {
  // Cleared before the listeners run, so that they find no press in progress.
  Button* pressed = std::exchange(state.pressed, nullptr);
  state.overPressed = false;
  // The full walk is repeated, so a panel that has come up over the button since the press cancels
  // the click.
  if (pressed && TopTarget(scene, point).button == pressed) pressed->onClick.Invoke();
}

void Move(Vector2 point) {
  if (!state.pressed) return;
  const UiRect* rect = state.pressed->gameObject().GetComponent<UiRect>();
  state.overPressed = rect && rect->Contains(point);
}

}  // namespace

bool UiEvents::Route(const InputEvent& event, Scene& scene) {
  using Kind = InputEvent::Kind;
  if (event.kind == Kind::KeyDown) {
    if (event.key == Key::Return && state.focused) state.focused->EndEdit();
    return false;
  }
  if (event.pointer != 0) {
    // Other fingers are only tested for being on the UI; the stored press and focus stay as they
    // are.
    const bool finger = event.pointer > 0 && event.pointer < kKeyTapPointer;
    return finger && event.kind == Kind::PointerDown && TopTarget(scene, event.position).taken;
  }
  switch (event.kind) {
    case Kind::PointerDown: return Press(scene, event.position).taken;
    case Kind::PointerUp: Release(scene, event.position); break;
    case Kind::PointerMove: Move(event.position); break;
    default: break;
  }
  // Releases and moves are reported as not taken even when they worked a button.
  return false;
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
