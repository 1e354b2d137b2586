/*
 * Feeds pointer and key events straight to UiEvents::Route, without Input or an engine loop, and
 * checks which button is clicked and which field has the focus. The fixture opens a scene build
 * with one canvas; a test adds its controls, calls EndBuild and then sends events. Listeners
 * append to two lists, clicks and edits, so the checks cover the order and number of calls as well
 * as their effect. The pressed button and focused field are static state of UiEvents, which is why
 * the fixture resets it before and after each test. The last two tests need no scene and work on a
 * lone field and a lone listener list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/listener_list.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_rect.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

// A 540x960 screen, so reference and screen pixels differ only in origin and y direction:
// reference (x, y) is screen (270 + x, 480 - y).
class UiEventsTest : public ::testing::Test {
 protected:
  // Leaves the build open on purpose: controls added by a test wake together when it calls
  // EndBuild.
  UiEventsTest() {
    Screen::SetSize(540, 960);
    UiEvents::Reset();
    scene.BeginBuild("t");
    canvas = &scene.Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // A destructor's body runs before the members are destroyed, so UiEvents is reset while the
  // scene's buttons and fields still exist.
  ~UiEventsTest() override { UiEvents::Reset(); }

  // Without a parent the control goes on the canvas. The 100 x 100 rect is centred on its
  // position: at (0, 0) it covers screen x 220 to 320 and y 430 to 530.
  GameObject& Control(const std::string& name, Vector2 position, Transform* parent = nullptr) {
    GameObject& o = scene.Create(name, parent ? parent : &canvas->transform());
    UiRect& rect = o.AddComponent<UiRect>();
    rect.position = position;
    rect.size = {100, 100};
    return o;
  }
  // The name is captured by value, since the listener is called long after this function's
  // argument is gone.
  Button& MakeButton(const std::string& name, Vector2 position, Transform* parent = nullptr) {
    Button& b = Control(name, position, parent).AddComponent<Button>();
    b.onClick.AddListener([this, name] { clicks.push_back(name); });
    return b;
  }
  InputField& MakeField(const std::string& name, Vector2 position) {
    InputField& f = Control(name, position).AddComponent<InputField>();
    f.onEndEdit.AddListener([this, name](const std::string& text) {
      edits.push_back(name + "=" + text);
    });
    return f;
  }

  // Drops Route's result; a test that needs to know whether the UI took the event calls Route
  // itself.
  void Send(Kind kind, Vector2 screen, int pointer = 0) {
    UiEvents::Route(InputEvent{kind, pointer, screen}, scene);
  }
  void Tap(Vector2 screen) {
    Send(Kind::PointerDown, screen);
    Send(Kind::PointerUp, screen);
  }
  // Inside the fixture this method hides the type of the same name, hence engine::Key in the
  // parameter. A call such as Key(Key::Return) still compiles, because a name before :: is looked
  // up among types and namespaces only.
  void Key(engine::Key key) {
    InputEvent e{Kind::KeyDown};
    e.key = key;
    UiEvents::Route(e, scene);
  }

  Scene scene;
  GameObject* canvas = nullptr;
  std::vector<std::string> clicks;
  std::vector<std::string> edits;
};

}  // namespace

TEST_F(UiEventsTest, ClickFiresOnReleaseOverThePressedButtonOnly) {
  Button& play = MakeButton("play", {0, 0});
  scene.EndBuild();

  Send(Kind::PointerDown, {270, 480});
  EXPECT_TRUE(clicks.empty()) << "nothing on press";
  EXPECT_TRUE(play.isPressed());
  // 30 pixels right and 20 down of the press, still inside the button: a click needs the same
  // button, not the same point.
  Send(Kind::PointerUp, {300, 500});
  EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));
  EXPECT_FALSE(play.isPressed());

  clicks.clear();
  Send(Kind::PointerDown, {270, 480});
  Send(Kind::PointerMove, {10, 10});
  EXPECT_FALSE(play.isPressed()) << "the pressed look follows the pointer";
  Send(Kind::PointerMove, {280, 480});
  EXPECT_TRUE(play.isPressed());
  // No move comes first, so the button still looks pressed; the release's own position must
  // decide.
  Send(Kind::PointerUp, {10, 10});
  EXPECT_TRUE(clicks.empty()) << "released elsewhere";

  Send(Kind::PointerDown, {10, 10});
  Send(Kind::PointerUp, {270, 480});
  EXPECT_TRUE(clicks.empty()) << "the press began elsewhere";

  Send(Kind::PointerDown, {270, 480}, 1);
  Send(Kind::PointerUp, {270, 480}, 1);
  EXPECT_TRUE(clicks.empty()) << "a second pointer does not work the UI";
}

TEST_F(UiEventsTest, TopmostButtonTakesThePress) {
  GameObject& backRoot = scene.Create("back");
  Canvas& backCanvas = backRoot.AddComponent<Canvas>();
  MakeButton("under", {0, 0});
  Button& over = MakeButton("over", {20, 0});
  MakeButton("child", {0, 0}, &over.transform());  // children draw after their parents
  MakeButton("otherCanvas", {0, 0}, &backRoot.transform());
  scene.EndBuild();

  // Reference (10, 0) lies inside all four buttons, so only the drawing order picks the winner.
  Tap({280, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"otherCanvas"})) << "a later root draws on top";
  backCanvas.sortingOrder = -1;
  Tap({280, 480});
  // Reference x is -40 here, while "over" and "child" begin at -30.
  Tap({230, 480});  // only "under" reaches there
  EXPECT_EQ(clicks, (std::vector<std::string>{"otherCanvas", "child", "under"}));
}

// The order is kept between presses: roots made or destroyed later must still count.
TEST_F(UiEventsTest, RootsMadeOrDestroyedBetweenPressesTakeTheirPlace) {
  MakeButton("first", {0, 0});
  scene.EndBuild();
  // This tap comes before the second root exists, so an order kept from it would be out of date
  // for the next tap.
  Tap({270, 480});
  GameObject& later = scene.Create("later");
  later.AddComponent<Canvas>();
  MakeButton("onLater", {0, 0}, &later.transform());
  Tap({270, 480});
  scene.Destroy(later);
  // Destroy alone leaves the removal pending; the flush completes it before the next tap.
  scene.FlushDestroyed();
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "onLater", "first"}));
}

TEST_F(UiEventsTest, InactiveAndDisabledButtonsLetThePressThroughALockedOneKeepsIt) {
  MakeButton("under", {0, 0});
  Button& hidden = MakeButton("hidden", {0, 0});
  Button& disabled = MakeButton("disabled", {0, 0});
  Button& inHiddenParent = MakeButton("inHiddenParent", {0, 0}, &Control("parent", {0, 0}).transform());
  MakeButton("underLocked", {200, 0});
  Button& locked = MakeButton("locked", {200, 0});
  hidden.gameObject().SetActive(false);
  disabled.SetEnabled(false);
  locked.interactable = false;
  // Only the parent is switched off. The button's own flag stays on, so the search has to respect
  // inactive ancestors.
  inHiddenParent.transform().parent()->gameObject().SetActive(false);
  scene.EndBuild();

  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
  // A button that is shown but locked is still on top: the press is its own and clicks nothing.
  clicks.clear();
  EXPECT_TRUE(UiEvents::Route(InputEvent{Kind::PointerDown, 0, {470, 480}}, scene));
  Send(Kind::PointerUp, {470, 480});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiEventsTest, AButtonThatGoesAwayDuringThePressDoesNotClick) {
  Button& play = MakeButton("play", {0, 0});
  scene.EndBuild();

  Send(Kind::PointerDown, {270, 480});
  play.gameObject().SetActive(false);
  EXPECT_EQ(UiEvents::pressedButton(), nullptr);
  // Showing the button again before the release must not bring the dropped press back.
  play.gameObject().SetActive(true);
  Send(Kind::PointerUp, {270, 480});
  EXPECT_TRUE(clicks.empty());

  Send(Kind::PointerDown, {270, 480});
  // Here the button stays visible and pressed, so the lock has to be checked at the release as
  // well.
  play.interactable = false;
  Send(Kind::PointerUp, {270, 480});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiEventsTest, ClonedButtonsKeepTheirListeners) {
  GameObject& prefab = scene.CreateTemplate("prefab");
  prefab.AddComponent<UiRect>();
  // The listener captures the fixture and not the button, so a copy of it works equally well on
  // the clone.
  prefab.AddComponent<Button>().onClick.AddListener([this] { clicks.push_back("clone"); });
  scene.EndBuild();

  scene.Instantiate(prefab, &canvas->transform());
  Tap({270, 480});
  EXPECT_EQ(clicks, (std::vector<std::string>{"clone"}));
}

TEST_F(UiEventsTest, InputFocusMovesWithPressesAndEndingTheEditReportsTheText) {
  InputField& id = MakeField("id", {0, 0});
  InputField& name = MakeField("name", {0, 200});
  scene.EndBuild();

  Tap({270, 480});
  EXPECT_TRUE(id.isFocused());
  EXPECT_EQ(UiEvents::focusedField(), &id);
  id.InsertText("b12");
  Tap({270, 480});
  EXPECT_TRUE(edits.empty()) << "a press on the focused field keeps the edit going";

  Tap({270, 280});  // onto the other field
  EXPECT_EQ(edits, (std::vector<std::string>{"id=b12"}));
  EXPECT_TRUE(name.isFocused());
  name.InsertText("x");
  Key(Key::Return);
  Tap({10, 10});  // nothing focused any more: no second end
  EXPECT_EQ(edits, (std::vector<std::string>{"id=b12", "name=x"}));
  EXPECT_EQ(UiEvents::focusedField(), nullptr);

  Tap({270, 480});
  Tap({10, 10});  // a press on nothing ends the edit too
  // The field kept its text, so the second edit reports "b12" again. The entry before it was
  // "name=x", which proves this one is new.
  EXPECT_EQ(edits.back(), "id=b12");
}

TEST_F(UiEventsTest, SubmitTextSetsTheTextAndEndsTheEdit) {
  InputField& id = MakeField("id", {0, 0});
  scene.EndBuild();

  Tap({270, 480});
  id.SubmitText("b0123456789abc");
  EXPECT_EQ(id.text, "b0123456789abc");
  EXPECT_FALSE(id.isFocused());
  id.SubmitText("");  // works unfocused too
  // Exactly two entries: submitting while focused must not report once for the text and again for
  // the lost focus.
  EXPECT_EQ(edits, (std::vector<std::string>{"id=b0123456789abc", "id="}));
}

TEST_F(UiEventsTest, AFocusedFieldThatGoesInactiveLosesTheFocusSilently) {
  InputField& id = MakeField("id", {0, 0});
  scene.EndBuild();

  Tap({270, 480});
  id.gameObject().SetActive(false);
  EXPECT_EQ(UiEvents::focusedField(), nullptr);
  EXPECT_TRUE(edits.empty());
  id.ActivateInputField();
  EXPECT_FALSE(id.isFocused()) << "an inactive field cannot take the focus";
}

// The Chinese character takes three bytes in UTF-8, so removing a single byte would leave a broken
// string. The third delete meets an empty text and must do nothing.
TEST(InputFieldTest, DeleteBackwardRemovesWholeCharacters) {
  InputField field;
  field.InsertText("a中");
  field.DeleteBackward();
  EXPECT_EQ(field.text, "a");
  field.DeleteBackward();
  field.DeleteBackward();
  EXPECT_EQ(field.text, "");
}

TEST(ListenerListTest, ListenersAddedDuringACallRunFromTheNextCall) {
  ListenerList<int> event;
  std::vector<int> seen;
  event.AddListener([&](int v) {
    seen.push_back(v);
    // Growing the list may move its storage while the outer listener is still running from it. Had
    // an added listener run in the same call, seen would also hold -1.
    for (int i = 0; i < 8; ++i) event.AddListener([&](int w) { seen.push_back(-w); });  // grows
  });
  event.AddListener(nullptr);  // an empty listener is not kept
  event.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  // The outer listener and the eight it added; the null one is not counted.
  EXPECT_EQ(event.listenerCount(), 9u);
  event.RemoveAllListeners();
  event.Invoke(2);
  EXPECT_EQ(seen.size(), 1u);
}
