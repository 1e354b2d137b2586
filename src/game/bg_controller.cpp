/*
 * Scrolls by a step per frame that is not scaled by frame time, testing the limit before it moves.
 */
#include "game/bg_controller.h"

#include "engine/core/transform.h"

void bgController::Start() { startPos = transform().position(); }

void bgController::Update() {
  if (!isMove) return;
  if (transform().position().x < weiyi - kLoopLength) transform().SetPosition(startPos);
  transform().Translate({speed, 0, 0});
}
