/*
 * Polls the back key and acts once per press, since GetKeyDown holds only on the frame of the
 * press.
 */
#include "ui/back_android.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/runtime/scene_manager.h"

void BackAndroid::Update() {
  if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
  if (ParentLeveleName != kQuit) {
    engine::SceneManager::LoadScene(ParentLeveleName);
  } else {
    engine::Application::Quit();
  }
}
