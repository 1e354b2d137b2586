#include "ui/ui_mananger.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

// The fades are the screen's, not the game's: they run on real time, also while it is paused.
void UIMananger::ShowUI() {
  if (!canvasGroup) return;
  canvasGroup->blocksRaycasts = true;
  engine::Tweens::Fade(*canvasGroup, 1, time).SetUpdateUnscaled();
}

void UIMananger::HideUI() {
  if (!canvasGroup) {
    gameObject().SetActive(false);
    return;
  }
  engine::Tweens::KillTarget(canvasGroup);  // the fade-out takes over from a fade-in
  canvasGroup->blocksRaycasts = false;      // on its way out: presses reach what lies behind
  engine::Tweens::Fade(*canvasGroup, 0, time).SetUpdateUnscaled().OnComplete([this] {
    gameObject().SetActive(false);
  });
}
