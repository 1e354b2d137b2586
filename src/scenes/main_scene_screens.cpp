// The screens of the main scene on one canvas: menu, tap hint, score, game over, status line.
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_mananger.h"
#include "scenes/main_scene_art.h"
#include "scenes/main_scene_parts.h"
#include "scenes/main_scene_tuning.h"
#include "scenes/main_scene_ui.h"

namespace {

using engine::Vector2;
using main_scene_ui::ButtonOn;
using main_scene_ui::kInk;
using main_scene_ui::Label;
using main_scene_ui::Panel;
using main_scene_ui::Picture;

void BuildMenu(engine::Scene& scene, engine::GameObject& canvas, GameMananger& gm, MainScreens& s) {
  s.mainPanel = &Panel(scene, canvas, "mainPanel", true);
  engine::GameObject& menu = *s.mainPanel;
  Label(scene, menu, "title", "飞鸟 Hover Birds", {0, 250}, 52);
  ButtonOn(scene, menu, "PlayButton", "开始 Play", {0, -40}, {220, 84},
           [&gm] { gm.PlayBtnClick(); });
  ButtonOn(scene, menu, "Players1", "1P", {-165, -150}, {96, 64},
           [&gm] { gm.UpdatePlayerCount(); });
  for (int count = 2; count <= main_scene_tuning::kBirdSlots; ++count) {
    const std::string name = "Players" + std::to_string(count);
    ButtonOn(scene, menu, name.c_str(), std::to_string(count) + "P",
             {-165.0f + 110.0f * static_cast<float>(count - 1), -150}, {96, 64},
             [&gm, count] { gm.ChangePlayerCount(count); });
  }
  ButtonOn(scene, menu, "VoiceButton", "语音 Voice", {0, -225}, {220, 64},
           [&gm] { gm.VoiceModel(); });
}

void BuildHintAndScore(engine::Scene& scene, engine::GameObject& canvas, MainScreens& s) {
  s.tut = &Panel(scene, canvas, "tut", false);
  Picture(scene, *s.tut, "tapHint", "tap_hint", {0, -20});
  Label(scene, *s.tut, "tutText", "点击屏幕飞起来 Tap to fly", {0, -120}, 30);
  s.score = &Panel(scene, canvas, "score", false);
  s.scoreText = &Label(scene, *s.score, "scoreText", "0", {0, 320}, 72);
}

void BuildGameOver(engine::Scene& scene, engine::GameObject& canvas, GameMananger& gm,
                   MainScreens& s) {
  s.overPanel = &Panel(scene, canvas, "overPanel", false);
  engine::GameObject& over = *s.overPanel;
  Label(scene, over, "overTitle", "游戏结束 Game Over", {0, 250}, 46);
  Picture(scene, over, "board", "panel", {0, 90});
  Label(scene, over, "nowScoreCaption", "本局 Score", {-30, 140}, 26, kInk);
  s.nowScoreText = &Label(scene, over, "nowScoreText", "0", {120, 140}, 34, kInk);
  Label(scene, over, "bestScoreCaption", "最高 Best", {-30, 60}, 26, kInk);
  s.bestScoreText = &Label(scene, over, "bestScoreText", "0", {120, 60}, 34, kInk);
  s.NewScore = &Picture(scene, over, "NewScore", "new_best", {155, 100}).gameObject();
  s.NewScore->SetActive(false);
  s.Medal = &Picture(scene, over, "Medal", "medal", {-155, 100});
  s.Medal->gameObject().SetActive(false);
  ButtonOn(scene, over, "RestartButton", "重来 Restart", {-100, -90}, {180, 72},
           [&gm] { gm.ReStart(); });
  ButtonOn(scene, over, "ContinueButton", "继续 Continue", {100, -90}, {180, 72},
           [&gm] { gm.Setting(); });
}

}  // namespace

MainScreens BuildMainScreens(engine::Scene& scene, GameMananger& gm) {
  engine::GameObject& canvas = scene.Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  MainScreens screens;
  screens.canvas = &canvas;
  BuildMenu(scene, canvas, gm, screens);
  BuildHintAndScore(scene, canvas, screens);
  BuildGameOver(scene, canvas, gm, screens);
  screens.infomationText = &Label(scene, canvas, "infomationText", "", {0, -440}, 22);
  return screens;
}
