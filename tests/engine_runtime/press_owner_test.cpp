// One owner a press: the topmost UI element or a control drawn in the world takes it, and the
// game's own tap handling (Input's presses of the frame) does not see it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

// Filled by the button listeners and read by the test. It has file scope because the scene is
// built by a plain function, so the test must empty it before each case.
std::vector<std::string> clicks;
int controlDowns = 0;

// Overriding OnMouseDown is what lets this object take a press; PlainBody has the same kind of
// collider without the override, and its press stays with the game.
struct WorldControl : Cloneable<WorldControl> {
  void OnMouseDown() override { ++controlDowns; }
};
struct PlainBody : Cloneable<PlainBody> {  // a collider's object that handles no press
  void Update() override {}
};

// Reference (x, y) is screen (270 + x, 480 - y) on 540 x 960.
GameObject& Element(Scene& scene, Transform& parent, const char* name, Vector2 at, Vector2 size) {
  GameObject& o = scene.Create(name, &parent);
  UiRect& rect = o.AddComponent<UiRect>();
  rect.position = at;
  rect.size = size;
  return o;
}

// The listener keeps the bare pointer, so the name must live as long as the scene; the callers
// pass string literals.
void Clickable(GameObject& o, const char* name) {
  o.AddComponent<Image>();
  o.AddComponent<Button>().onClick.AddListener([name] { clicks.push_back(name); });
}

// Creation order matters here: a later sibling lies over an earlier one, so "panel" covers
// "behind" and "hint" covers "underHint". Each screen position in the comments is one the case
// table presses.
void BuildPressScene(Scene& scene) {
  scene.Create("camera").AddComponent<Camera>();  // 96 pixels a unit
  GameObject& control = scene.Create("control");
  control.transform().SetPosition({1, 1, 0});  // screen (366, 384)
  // At 96 pixels a unit this box spans screen x 318 to 414 and y 336 to 432.
  control.AddComponent<BoxCollider2D>().size = {1, 1};
  control.AddComponent<WorldControl>();
  GameObject& plain = scene.Create("plain");
  plain.transform().SetPosition({-1, -1, 0});  // screen (174, 576)
  plain.AddComponent<BoxCollider2D>().size = {1, 1};
  plain.AddComponent<PlainBody>();

  GameObject& canvas = scene.Create("Canvas");
  canvas.AddComponent<Canvas>();
  Transform& root = canvas.transform();
  GameObject& play = Element(scene, root, "play", {0, 300}, {100, 100});  // screen (270, 180)
  Clickable(play, "play");
  // Its place is relative to "play": reference (30, 300), screen x 290 to 310. The press at (270,
  // 180) therefore misses it and the one at (300, 180) hits it; having no Button, it must pass
  // that press up to "play".
  Element(scene, play.transform(), "badge", {30, 0}, {20, 20}).AddComponent<Image>();
  Clickable(Element(scene, root, "behind", {0, -200}, {100, 100}), "behind");  // (270, 680)
  Element(scene, root, "panel", {0, -200}, {200, 200}).AddComponent<Image>();
  Clickable(Element(scene, root, "underHint", {-200, 300}, {100, 100}), "underHint");  // (70, 180)
  Element(scene, root, "hint", {-200, 300}, {100, 100}).AddComponent<Image>().raycastTarget = false;
  Element(scene, root, "label", {-200, -200}, {100, 100}).AddComponent<Text>().text = "0";
  GameObject& faded = Element(scene, root, "faded", {-100, 0}, {100, 100});  // (170, 480)
  faded.AddComponent<Image>();
  faded.AddComponent<CanvasGroup>().alpha = 0;
  // Over the world control: the UI is drawn on top of the world.
  Element(scene, root, "cover", {200, -96}, {60, 60}).AddComponent<Image>();  // (470, 576)
  GameObject& covered = scene.Create("covered");
  // 200 / 96 units is 200 pixels, so the centre falls on screen (470, 576), exactly under "cover".
  // The collider is 48 pixels wide and "cover" 60, so no edge of it sticks out.
  covered.transform().SetPosition({200.0f / 96, -1, 0});
  covered.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
  covered.AddComponent<WorldControl>();
}

}  // namespace

TEST(PressOwnerTest, TheTopmostElementOrAWorldControlTakesThePressTheGameTheRest) {
  Screen::SetSize(540, 960);
  SceneManager::Register("presses", BuildPressScene);
  Engine engine;
  ASSERT_TRUE(engine.Load("presses"));
  struct Case {
    const char* what;
    Vector2 at;
    int pointer;
    // Whether the press is kept from the game. This can be true with no click and no control
    // press, as for the panel's background.
    bool taken;
    std::vector<std::string> clicked;
    int controlDowns;
  } cases[] = {
      {"a button", {270, 180}, 0, true, {"play"}, 0},
      {"a picture on a button presses the button", {300, 180}, 0, true, {"play"}, 0},
      {"a panel's background hides the button behind", {270, 680}, 0, true, {}, 0},
      {"a decoration lets the press through", {70, 180}, 0, true, {"underHint"}, 0},
      {"a label is no target", {70, 680}, 0, false, {}, 0},
      {"an element not yet drawn is no target", {170, 480}, 0, false, {}, 0},
      {"the playfield", {450, 300}, 0, false, {}, 0},
      {"a control in the world", {366, 384}, 0, true, {}, 1},
      {"a collider that handles no press", {174, 576}, 0, false, {}, 0},
      {"the UI over a world control", {470, 576}, 0, true, {}, 0},
      {"another finger on a button works nothing", {270, 180}, 1, true, {}, 0},
      {"another finger on a world control", {366, 384}, 2, true, {}, 0},
      {"a key's tap is never the UI's", {270, 180}, kKeyTapPointer, false, {}, 0},
  };
  for (const Case& c : cases) {
    clicks.clear();
    controlDowns = 0;
    // Press and release go into separate frames, because the checks between them read the presses
    // of the current frame only.
    Input::Push({Kind::PointerDown, c.pointer, c.at});
    engine.Frame(0.02);
    EXPECT_EQ(Input::pointerDowns().empty(), c.taken) << c.what;
    // Only pointer 0 reads as the mouse button: a key's tap is left to the game and still must not
    // show up here.
    EXPECT_EQ(Input::GetMouseButtonDown(0), c.pointer == 0 && !c.taken) << c.what;
    Input::Push({Kind::PointerUp, c.pointer, c.at});
    engine.Frame(0.02);
    // Clicks come with the release, so they are compared after the second frame. That release also
    // ends the press before the next case uses the same engine.
    EXPECT_EQ(clicks, c.clicked) << c.what;
    EXPECT_EQ(controlDowns, c.controlDowns) << c.what;
  }
}
