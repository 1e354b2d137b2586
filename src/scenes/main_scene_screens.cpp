// The screens of the main scene on one canvas: menu, tap hint, score, game over, status line.
#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/game_mananger.h"
#include "scenes/main_scene_art.h"
#include "scenes/main_scene_parts.h"
#include "scenes/main_scene_tuning.h"
#include "scenes/main_scene_ui.h"
#include "ui/key_click.h"
#include "ui/menu_choices.h"
#include "ui/strip_guide.h"

namespace {

using engine::Vector2;
using main_scene_ui::ButtonOn;
using main_scene_ui::kInk;
using main_scene_ui::kOutline;
using main_scene_ui::kWhite;
using main_scene_ui::Label;
using main_scene_ui::Panel;
using main_scene_ui::Picture;
using main_scene_ui::UiObject;

constexpr engine::Color kDivider{1, 1, 1, 0.55f};
constexpr engine::Color kStripShade{0, 0, 0, 0.28f};
constexpr float kChosenFrame = 5;  // reference pixels of white around a chosen button

// A plain rectangle of COLOR.
engine::GameObject& Block(engine::Scene& scene, engine::GameObject& parent, const char* name,
                          Vector2 position, Vector2 size, engine::Color color) {
  engine::GameObject& object = UiObject(scene, parent, name, position, size);
  object.AddComponent<engine::Image>().color = color;
  return object;
}

// Shows wing frame 1 of the bird in SLOT. The size comes from the art's own pixels times SCALE, so
// the proportions hold for any picture.
engine::GameObject& BirdPicture(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                int slot, Vector2 position, float scale) {
  const engine::Sprite art = main_scene_art::Bird(slot, 1);
  engine::GameObject& object =
      UiObject(scene, parent, name, position, {art.pixelSize.x * scale, art.pixelSize.y * scale});
  object.AddComponent<engine::Image>().sprite = art;
  return object;
}

// A white frame around the menu button NAME that is built next, behind it; hidden until the
// menu's choices show it.
engine::GameObject& ChosenMark(engine::Scene& scene, engine::GameObject& menu,
                               const std::string& name, Vector2 position, Vector2 size) {
  // The mark shares the button's centre and is larger by the frame on both sides: a 96 x 64 button
  // gets a 106 x 74 mark, which leaves 5 pixels of white showing all round.
  engine::GameObject& mark =
      Block(scene, menu, (name + "Chosen").c_str(), position,
            {size.x + 2 * kChosenFrame, size.y + 2 * kChosenFrame}, kWhite);
  mark.SetActive(false);
  return mark;
}

// Builds the one panel that starts out shown. The click handlers keep a reference to GM, so GM
// must live as long as the buttons can be pressed. Buttons and marks that change later are handed
// to MenuChoices or to S.
void BuildMenu(engine::Scene& scene, engine::GameObject& canvas, GameMananger& gm, MainScreens& s) {
  s.mainPanel = &Panel(scene, canvas, "mainPanel", true);
  engine::GameObject& menu = *s.mainPanel;
  auto& choices = menu.AddComponent<MenuChoices>();
  choices.gameMananger = &gm;
  Label(scene, menu, "title", "飞鸟 Hover Birds", {0, 250}, 52).outline = kOutline;
  ButtonOn(scene, menu, "PlayButton", "开始 Play", {0, -40}, {220, 84}, [&gm] {
    gm.PlayBtnClick();
  }).AddComponent<KeyClick>();  // a controller's Start
  // Counts run from 1 to 4 while the lists filled here are indexed from 0, so the mark and the
  // light for COUNT are at index count - 1.
  for (int count = 1; count <= main_scene_tuning::kBirdSlots; ++count) {
    const std::string name = "Players" + std::to_string(count);
    // COUNT is captured by value because the handler runs long after this loop; a reference would
    // dangle.
    std::function<void()> choose = [&gm, count] { gm.ChangePlayerCount(count); };
    // The one-player button calls a different method, without a count; the other three pass theirs
    // to ChangePlayerCount.
    if (count == 1) choose = [&gm] { gm.UpdatePlayerCount(); };
    // Centres fall at x -165, -55, 55 and 165, a row centred on the panel. Buttons 96 wide leave
    // gaps of 14, and 4 still remain between two neighbouring chosen frames.
    const Vector2 at{-165.0f + 110.0f * static_cast<float>(count - 1), -150}, size{96, 64};
    // The mark has to be created before its button, as siblings built later are drawn in front.
    choices.countMarks.push_back(&ChosenMark(scene, menu, name, at, size));
    engine::GameObject& button =
        ButtonOn(scene, menu, name.c_str(), std::to_string(count) + "P", at, size, choose);
    // A half-size bird near the button's upper right corner, in the colour of the last slot that
    // COUNT brings into play. It starts hidden and MenuChoices gets the pointer.
    engine::GameObject& light = BirdPicture(scene, button, "pad", count - 1, {38, 30}, 0.5f);
    light.SetActive(false);
    choices.padLights.push_back(&light);
  }
  // Position and size repeat those of the button below; change both together or the frame no
  // longer fits.
  choices.voiceMark = &ChosenMark(scene, menu, "VoiceButton", {0, -225}, {220, 64});
  ButtonOn(scene, menu, "VoiceButton", "语音 Voice", {0, -225}, {220, 64},
           [&gm] { gm.VoiceModel(); });
  // The pointer is kept in S because this button starts hidden and has to be found again to be
  // shown.
  s.ReplayButton = &ButtonOn(scene, menu, "ReplayButton", "回放 Replay", {0, 90}, {220, 64},
                             [&gm] { gm.Replay(); });
  s.ReplayButton->SetActive(false);
}

// The strips of the birds in play on the ready screen, laid out by the guide.
void BuildStripGuide(engine::Scene& scene, engine::GameObject& tut, GameMananger& gm) {
  auto& guide = tut.AddComponent<StripGuide>();
  guide.gameMananger = &gm;
  // A strip is made for each slot, whatever the player count, and lists are filled in slot order.
  // The x of 0 given to dividers and markers is only a starting value until the guide lays them
  // out.
  for (int slot = 0; slot < main_scene_tuning::kBirdSlots; ++slot) {
    const std::string number = std::to_string(slot);
    StripGuide::Strip strip;
    strip.divider = Block(scene, tut, ("divider" + number).c_str(), {0, 0}, {3, 960}, kDivider)
                        .GetComponent<engine::UiRect>();
    // Bird, player label and pad label are children placed from the marker's centre, so moving the
    // marker moves the whole group.
    engine::GameObject& marker =
        Block(scene, tut, ("strip" + number).c_str(), {0, -310}, {120, 88}, kStripShade);
    strip.marker = marker.GetComponent<engine::UiRect>();
    BirdPicture(scene, marker, "bird", slot, {0, 12}, 1);
    Label(scene, marker, "player", "P" + std::to_string(slot + 1), {0, -28}, 20).outline =
        kOutline;
    // The marker is 88 high, so its upper edge is at 44 and this label at 62 stands above the
    // shade.
    engine::Text& pad = Label(scene, marker, "pad", "手柄 Pad", {0, 62}, 20);
    pad.outline = kOutline;
    strip.pad = &pad.gameObject();
    // The strip is copied into the list, so its pointers must be filled in before this line.
    guide.strips.push_back(strip);
  }
}

// The pictures under ROOT lie over the playfield: a tap on them is the game's.
void LetPressesThrough(engine::GameObject& root) {
  // Covers just the images that exist at the time of the call; one added under ROOT afterwards
  // keeps its own setting.
  for (engine::Image* image : root.GetComponentsInChildren<engine::Image>(true)) {
    image->raycastTarget = false;
  }
}

void BuildHintAndScore(engine::Scene& scene, engine::GameObject& canvas, GameMananger& gm,
                       MainScreens& s) {
  s.tut = &Panel(scene, canvas, "tut", false);
  Picture(scene, *s.tut, "tapHint", "tap_hint", {0, -20});
  Label(scene, *s.tut, "tutText", "点击屏幕飞起来 Tap to fly", {0, -120}, 30).outline = kOutline;
  BuildStripGuide(scene, *s.tut, gm);
  // Has to follow the tap hint and the strip guide, whose images would otherwise take the tap
  // meant for the game.
  LetPressesThrough(*s.tut);
  s.score = &Panel(scene, canvas, "score", false);
  s.scoreText = &Label(scene, *s.score, "scoreText", "0", {0, 335}, 72);
  s.scoreText->outline = kOutline;
  // The labels all start hidden, empty and at the same point, one per slot, so the index in
  // playerScoreTexts is the slot. Whoever shows several must first spread them out.
  for (int slot = 0; slot < main_scene_tuning::kBirdSlots; ++slot) {
    const std::string name = "playerScore" + std::to_string(slot);
    engine::Text& label = Label(scene, *s.score, name.c_str(), "", {0, 445}, 24);
    label.outline = kOutline;
    label.gameObject().SetActive(false);
    s.playerScoreTexts.push_back(&label);
  }
  // S keeps the object rather than the text, since the words are fixed and only showing and hiding
  // matters. The outline is therefore set through GetComponent.
  s.replayMark = &Label(scene, *s.score, "replayMark", "回放 Replay", {0, 255}, 28).gameObject();
  s.replayMark->GetComponent<engine::Text>()->outline = kOutline;
  s.replayMark->SetActive(false);
}

// Builds the result panel, hidden at first. Texts start as "0" or empty, and the parts that depend
// on the result (new best, medal, winner) are hidden separately, so showing the panel alone does
// not reveal them.
void BuildGameOver(engine::Scene& scene, engine::GameObject& canvas, GameMananger& gm,
                   MainScreens& s) {
  s.overPanel = &Panel(scene, canvas, "overPanel", false);
  engine::GameObject& over = *s.overPanel;
  Label(scene, over, "overTitle", "游戏结束 Game Over", {0, 250}, 46);
  // The board comes before the captions, numbers and medal so that they are drawn over it.
  Picture(scene, over, "board", "panel", {0, 90});
  Label(scene, over, "nowScoreCaption", "本局 Score", {-30, 140}, 26, kInk);
  s.nowScoreText = &Label(scene, over, "nowScoreText", "0", {120, 140}, 34, kInk);
  Label(scene, over, "bestScoreCaption", "最高 Best", {-30, 60}, 26, kInk);
  s.bestScoreText = &Label(scene, over, "bestScoreText", "0", {120, 60}, 34, kInk);
  s.NewScore = &Picture(scene, over, "NewScore", "new_best", {155, 100}).gameObject();
  s.NewScore->SetActive(false);
  s.Medal = &Picture(scene, over, "Medal", "medal", {-155, 100});
  s.Medal->gameObject().SetActive(false);
  s.WinnerText = &Label(scene, over, "WinnerText", "", {0, 195}, 32);
  s.WinnerText->outline = kOutline;
  s.WinnerText->gameObject().SetActive(false);
  // Restart and Continue are 180 wide with centres 200 apart, which leaves 20 between them. Again
  // sits 85 lower, 13 clear of Restart at a height of 72.
  ButtonOn(scene, over, "RestartButton", "重来 Restart", {-100, -90}, {180, 72},
           [&gm] { gm.ReStart(); });
  // Calls Setting(), despite the label. It is the one button of this panel that S keeps a pointer
  // to.
  s.ContinueButton = &ButtonOn(scene, over, "ContinueButton", "继续 Continue", {100, -90},
                               {180, 72}, [&gm] { gm.Setting(); });
  ButtonOn(scene, over, "AgainButton", "再来 Again", {-100, -175}, {180, 72},
           [&gm] { gm.Again(); });
}

}  // namespace

// Each builder fills its own part of SCREENS, and the result is returned by value with plain
// pointers to objects in the scene. They must not be used after those objects are gone.
MainScreens BuildMainScreens(engine::Scene& scene, GameMananger& gm) {
  engine::GameObject& canvas = scene.Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  MainScreens screens;
  screens.canvas = &canvas;
  BuildMenu(scene, canvas, gm, screens);
  BuildHintAndScore(scene, canvas, gm, screens);
  BuildGameOver(scene, canvas, gm, screens);
  // A direct child of the canvas, so hiding any panel leaves it alone. Built last, it is drawn
  // over the panels; y -440 is 40 pixels above the lower edge of the 960-pixel screen.
  screens.infomationText = &Label(scene, canvas, "infomationText", "", {0, -440}, 22);
  return screens;
}
