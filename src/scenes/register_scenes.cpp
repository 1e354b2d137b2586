#include "scenes/register_scenes.h"

#include "engine/core/scene.h"
#include "engine/runtime/scene_manager.h"

void RegisterScenes() {
  engine::SceneManager::Register("Main", [](engine::Scene&) {});
}
