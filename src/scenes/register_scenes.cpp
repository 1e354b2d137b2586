/*
 * Registers the main scene first, then the classic scenes.
 */
#include "scenes/register_scenes.h"

#include "scenes/classic_scene.h"
#include "scenes/main_scene.h"

void RegisterScenes() {
  RegisterMainScene();
  RegisterClassicScenes();
}
