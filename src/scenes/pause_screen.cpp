/*
 * Builds the pause controls on an existing canvas and ties them to a new GamePause. That component
 * is created first, because the button's click handler holds a reference to it. Button and hint
 * are then built hidden and passed back to it as pointers, so showing them is left to GamePause.
 */
#include "scenes/pause_screen.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_pause.h"
#include "scenes/main_scene_art.h"
#include "scenes/main_scene_ui.h"

namespace {

using engine::Vector2;
using namespace main_scene_ui;

// Measured from the canvas centre: the button spans x -256 to -184 and y 374 to 446, inside the
// 540 x 960 screen's edges at -270 and 480.
constexpr Vector2 kButtonAt{-220, 410}, kButtonSize{72, 72};
constexpr Vector2 kBarSize{12, 34};

// A button with the two bars of a pause sign.
engine::GameObject& BuildButton(engine::Scene& scene, engine::GameObject& canvas,
                                GamePause& pause) {
  engine::GameObject& button = UiObject(scene, canvas, "PauseButton", kButtonAt, kButtonSize);
  button.AddComponent<engine::Image>().sprite = main_scene_art::Sprite("button");
  button.AddComponent<engine::Button>().onClick.AddListener([&pause] { pause.Pause(); });
  // Bars 12 wide centred at -10 and 10 leave a gap of 8 between them.
  for (float x : {-10.0f, 10.0f}) {
    UiObject(scene, button, "bar", {x, 0}, kBarSize).AddComponent<engine::Image>().color = kInk;
  }
  button.SetActive(false);
  return button;
}

// Words only, nothing that takes a press: a press anywhere but on a control reaches the game,
// which goes on.
engine::GameObject& BuildHint(engine::Scene& scene, engine::GameObject& canvas) {
  engine::GameObject& hint = UiObject(scene, canvas, "TapToGoOn", {}, kFullScreen);
  Label(scene, hint, "tapToGoOnText", "tap to go on", {0, 200}, 44).outline = kOutline;
  hint.SetActive(false);
  return hint;
}

}  // namespace

GamePause& BuildPause(engine::Scene& scene, engine::GameObject& canvas,
                      std::function<bool()> isPlaying) {
  auto& pause = scene.Create("GamePause").AddComponent<GamePause>();
  pause.isPlaying = std::move(isPlaying);
  pause.pauseButton = &BuildButton(scene, canvas, pause);
  pause.hint = &BuildHint(scene, canvas);
  return pause;
}
