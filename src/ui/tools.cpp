/*
 * Switches panels on and off, leaving the fades to the panel's UIMananger. Without one, a show
 * sets the canvas group to full alpha at once and a hide deactivates the object directly; a null
 * object is ignored.
 */
#include "ui/tools.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/ui_mananger.h"

Tools& Tools::Ins() {
  if (!ins) ins.reset(new Tools());
  return *ins;
}

void Tools::ShowUI(engine::GameObject* uiOb) {
  if (!uiOb) return;
  uiOb->SetActive(true);
  auto* group = uiOb->GetComponent<engine::CanvasGroup>();
  auto* panel = uiOb->GetComponent<UIMananger>();
  if (group) {
    engine::Tweens::KillTarget(group);  // a hide still fading would switch the panel off
    // The fade-in starts from 0 even when it interrupts a half-finished hide.
    group->alpha = 0;
  }
  if (panel) {
    panel->ShowUI();
  } else if (group) {
    group->alpha = 1;
    group->blocksRaycasts = true;
  }
}

void Tools::HideUI(engine::GameObject* uiOb) {
  if (!uiOb) return;
  if (auto* panel = uiOb->GetComponent<UIMananger>()) {
    panel->HideUI();
  } else {
    uiOb->SetActive(false);
  }
}
