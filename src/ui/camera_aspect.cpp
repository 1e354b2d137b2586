/*
 * Sets sleep and clock once at start, then polls the back key in each frame's late step.
 */
#include "ui/camera_aspect.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

void CameraAspect::Start() {
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  engine::Time::SetTimeScale(1);
}

void CameraAspect::LateUpdate() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) engine::Application::Quit();
}
