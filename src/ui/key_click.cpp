/*
 * Polls the key and raises the button's own click event, so the same listeners run as for a tap.
 */
#include "ui/key_click.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

void KeyClick::Update() {
  if (!engine::Input::GetKeyDown(key)) return;
  engine::Button* button = gameObject().GetComponent<engine::Button>();
  if (button && button->interactable && button->isActiveAndEnabled()) button->onClick.Invoke();
}
