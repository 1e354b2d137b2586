#pragma once
#include "engine/core/component.h"
#include "engine/ui/listener_list.h"

namespace engine {

// A control on its object's UiRect that clicks when the primary pointer goes down on it and comes
// up again over it (UiEvents routes the pointer). Listeners are copied with the button.
class Button : public Cloneable<Button> {
 public:
  ListenerList<> onClick;
  bool interactable = true;

  ~Button() override;
  void OnDisable() override;  // a press in progress is dropped

  // Held down by the pointer that pressed it, with the pointer over it: draw it pressed.
  bool isPressed() const;
};

}  // namespace engine
