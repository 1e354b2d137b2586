#include "app/runner/run_game.h"
#if HB_HAS_SCENES
#include "scenes/register_scenes.h"
#endif

int main(int argc, char** argv) {
#if HB_HAS_SCENES
  RegisterScenes();
#endif
  return RunGame(argc, argv, HB_IS_TAPTAP != 0);
}
