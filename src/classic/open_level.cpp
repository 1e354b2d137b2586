/*
 * Scales a level button on press and release; the release sets a scale of 1, whatever it was
 * before.
 */
#include "classic/open_level.h"

#include "engine/core/game_object.h"
#include "engine/runtime/scene_manager.h"

void OpenLevel::OnMouseDown() { transform().SetLocalScale({kPressedScale, kPressedScale, 1}); }

void OpenLevel::OnMouseUp() {
  transform().SetLocalScale({1, 1, 1});
  engine::SceneManager::LoadScene(levelName);
}
