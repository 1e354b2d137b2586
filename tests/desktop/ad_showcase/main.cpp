#include "ad_showcase_scene.h"
#include "app/desktop/register_desktop.h"
#include "app/runner/run_game.h"

// The game's runner and window with the ad showcase scene, for tests of the visible ads.
int main(int argc, char** argv) {
  RegisterAdShowcaseScene();
  RegisterDesktop();
  return RunGame(argc, argv, true);
}
