// The classic level's canvas: the ready hint, the game-over panel with its three controls, and
// the pause.
#include "classic/player_script.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/classic_scene.h"
#include "scenes/main_scene_ui.h"
#include "scenes/pause_screen.h"

namespace {

using namespace main_scene_ui;

// The callbacks capture the PlayerScript itself by reference, not a copy, so the player must live
// as long as the panel's buttons.
void BuildGameOver(engine::Scene& scene, engine::GameObject& canvas, PlayerScript& player) {
  engine::GameObject& panel = UiObject(scene, canvas, "gameover", {}, kFullScreen);
  UiObject(scene, panel, "board", {0, 40}, {420, 520}).AddComponent<engine::Image>().color = {
      0.33f, 0.31f, 0.52f, 0.92f};
  Label(scene, panel, "title", "游戏结束 Game Over", {0, 230}, 44);
  // The buttons are 80 high and their centres 120 apart, which leaves 40 between them.
  constexpr engine::Vector2 kSize{320, 80};
  ButtonOn(scene, panel, "PlayAdButton", "看视频继续 Watch ad", {0, 110}, kSize,
           [&player] { player.PlayAd(); });
  ButtonOn(scene, panel, "ContinueButton", "继续 Continue", {0, -10}, kSize,
           [&player] { player.PlayAdDelay(); });
  ButtonOn(scene, panel, "BackButton", "返回 Menu", {0, -130}, kSize,
           [&player] { player.BackToMain(); });
  // Built complete and then hidden; the player receives the pointer and brings the panel up when
  // the game ends.
  panel.SetActive(false);
  player.gameover = &panel;
}

}  // namespace

void BuildClassicScreens(engine::Scene& scene, PlayerScript& player) {
  engine::GameObject& canvas = scene.Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::Text& ready = Label(scene, canvas, "readyHint", "点击开始 Tap to start", {0, 120}, 40);
  ready.outline = kOutline;
  // The player gets the whole object rather than the text, so it can switch the hint off as one.
  player.readyHint = &ready.gameObject();
  BuildGameOver(scene, canvas, player);
  // The condition is passed as a function, so the pause can ask for the player's current state
  // instead of the one at build time.
  player.pause = &BuildPause(scene, canvas, [&player] { return player.InPlay(); });
}
