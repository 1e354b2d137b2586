/*
 * Assembles the main scene from parts built elsewhere and joins them through the game manager. The
 * world and the screens are returned as structs of pointers, which Wire copies into the manager
 * before the pause, the settings, the consent panel and the ads are added. Registration, done once
 * ahead of loading, makes the scene known by name and adds the autopilot command.
 */
#include "scenes/main_scene.h"

#include "ads/sdk_manager.h"
#include "engine/core/scene.h"
#include "engine/platform/launch_config.h"
#include "engine/runtime/scene_manager.h"
#include "engine/runtime/script/script_commands.h"
#include "game/autopilot.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"
#include "game/zhu_zi_controller.h"
#include "scenes/ads_objects.h"
#include "scenes/main_menu_link.h"
#include "scenes/main_scene_art.h"
#include "scenes/main_scene_parts.h"
#include "scenes/pause_screen.h"
#include "scenes/point_lane.h"

namespace {

// Both structs are locals of BuildMainScene, so only the pointers copied here outlast the build; a
// new member of either reaches the game only if it is added here.
void Wire(GameMananger& gm, const MainWorld& world, const MainScreens& screens) {
  gm.isDebug = engine::LaunchConfig::Current().debug;
  gm.isOpenSound = true;
  gm.birds = world.birds;
  gm.mainPanel = screens.mainPanel;
  gm.tut = screens.tut;
  gm.score = screens.score;
  gm.overPanel = screens.overPanel;
  gm.scoreText = screens.scoreText;
  gm.nowScoreText = screens.nowScoreText;
  gm.bestScoreText = screens.bestScoreText;
  gm.infomationText = screens.infomationText;
  gm.NewScore = screens.NewScore;
  gm.Medal = screens.Medal;
  gm.WinnerText = screens.WinnerText;
  gm.playerScoreTexts = screens.playerScoreTexts;
  gm.ReplayButton = screens.ReplayButton;
  gm.ContinueButton = screens.ContinueButton;
  gm.replayMark = screens.replayMark;
  gm.medals = {main_scene_art::Sprite("medal")};
  // The links run both ways: the manager knows the birds, and each bird and the spawner know the
  // manager.
  for (BirdFly* bird : world.birds) bird->gameMananger = &gm;
  world.spawner->gm = &gm;
}

void RegisterAutopilotCommand() {
  ScriptCommands::Register({"autopilot", "autopilot on|off",
                            "the main scene plays every bird in play by itself, or stops",
                            ScriptCommands::OneOf({"on", "off"}),
                            [](const ScriptCommand& command, ScriptContext&) {
                              // Changes the launch settings rather than a scene object, so the
                              // choice is not tied to the scene that is loaded now.
                              engine::LaunchConfig::Current().autopilot = command.args[0] == "on";
                            }});
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
  // Comes first because the settings further down need the manager.
  SdkManager& manager = BuildAdManager(scene);
  MainWorld world = BuildMainWorld(scene);
  // Created before the screens, whose builder takes it, and wired only after them, as it needs
  // their pointers in turn.
  auto& gm = scene.Create("GameMananger").AddComponent<GameMananger>();
  MainScreens screens = BuildMainScreens(scene, gm);
  Wire(gm, world, screens);
  // A replay is watched, not played: it does not pause.
  gm.pause =
      &BuildPause(scene, *screens.canvas, [&gm] { return gm.isGameStart && !gm.replaying; });
  BuildSettings(scene, *screens.canvas, gm, manager);
  BuildConsent(scene, screens);
  BuildAdPlacements(scene, gm, screens);
  BuildPointLane(scene, gm);
  AddClassicMenuButton(scene);
  scene.Create("Autopilot").AddComponent<Autopilot>();
}

void RegisterMainScene() {
  // The menu's: the landscape, the first bird and the buttons.
  engine::SceneManager::Register("Main", BuildMainScene,
                                 {"background", "cloud", "ground", "bird0_0", "sound_on", "button"});
  RegisterAutopilotCommand();
}
