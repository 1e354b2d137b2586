/*
 * Registers the scenes and desktop parts this build has, before RunGame looks up the scene by
 * name.
 */
#include "app/runner/run_game.h"
#if HB_HAS_DESKTOP
#include "app/desktop/register_desktop.h"
#endif
#if HB_HAS_SCENES
#include "scenes/register_scenes.h"
#endif

int main(int argc, char** argv) {
#if HB_HAS_SCENES
  RegisterScenes();
#endif
#if HB_HAS_DESKTOP
  RegisterDesktop();
#endif
  return RunGame(argc, argv, HB_IS_TAPTAP != 0);
}
