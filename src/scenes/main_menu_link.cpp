/*
 * Adds a button to the main scene's menu panel that loads the scene "MainMenu".
 */
#include "scenes/main_menu_link.h"

#include "engine/core/scene.h"
#include "engine/runtime/scene_manager.h"
#include "scenes/main_scene_ui.h"

void AddClassicMenuButton(engine::Scene& scene) {
  engine::GameObject* menu = scene.FindIncludingInactive("mainPanel");
  // The panel must be built first; without it no button is added.
  if (!menu) return;
  main_scene_ui::ButtonOn(scene, *menu, "ClassicMenuButton", "经典 Classic", {0, -300}, {220, 64},
                          [] { engine::SceneManager::LoadScene("MainMenu"); });
}
