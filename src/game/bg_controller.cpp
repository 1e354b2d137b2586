#include "game/bg_controller.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void bgController::Start() { startPos = transform().position(); }

// A step a frame, whatever the frame's length; a stopped clock (a paused game) holds it.
void bgController::Update() {
  if (!isMove || engine::Time::timeScale() <= 0) return;
  if (transform().position().x < weiyi - kLoopLength) transform().SetPosition(startPos);
  transform().Translate({speed, 0, 0});
}
