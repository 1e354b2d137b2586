/*
 * Tests how SDL's mouse, finger, key and text events become the engine's input. The first two
 * tests check the parts that stand alone: the numbering of fingers and the place where a bird's
 * key taps. The others use a fixture that builds SDL events by hand and gives them to SdlInput,
 * then take the resulting events with Input::BeginFrame. Input and UiEvents hold state shared by
 * all tests, so the fixture resets both before and after each one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/sdl/finger_pointers.h"
#include "engine/input/sdl/sdl_input.h"
#include "engine/input/sdl/strip_keys.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_rect.h"

using namespace engine;
using Kind = InputEvent::Kind;

TEST(FingerPointers, EachFingerTakesTheSmallestFreeNumber) {
  FingerPointers f;
  EXPECT_EQ(f.Down(70), 0);  // alone on the screen: the primary pointer
  EXPECT_EQ(f.Down(71), 1);
  EXPECT_EQ(f.Down(70), 0);  // still down: the same number
  EXPECT_EQ(f.Up(70), 0);
  EXPECT_EQ(f.Find(70), std::nullopt);
  EXPECT_EQ(f.Down(72), 0);  // the primary number is free again
  // Finger 71 still holds 1 and finger 72 has just taken 0, so the next free number is 2. A finger
  // that never went down has no number to give back.
  EXPECT_EQ(f.Down(73), 2);
  EXPECT_EQ(f.Up(99), std::nullopt);
}

TEST(StripKeys, KeyTapsTheMiddleOfItsBirdsStripInTheViewport) {
  struct Case {
    int number, players;
    Rect viewport;
    std::optional<float> x;
  } cases[] = {
      {1, 3, {0, 0, 900, 960}, 150.0f}, {2, 3, {0, 0, 900, 960}, 450.0f},
      {3, 3, {0, 0, 900, 960}, 750.0f},
      {3, 3, {0, 0, 500, 960}, 415.0f},  // strips of 166 pixels, the last one stays inside strip 2
      {1, 1, {0, 0, 540, 960}, 270.0f}, {4, 4, {0, 0, 540, 960}, 472.0f},
      // A wide window: the strips split the viewport between the bars, not the window.
      {1, 4, {403.125f, 0, 393.75f, 700}, 452.125f}, {4, 4, {403.125f, 0, 393.75f, 700}, 746.125f},
      {2, 1, {0, 0, 540, 960}, std::nullopt},  // that bird is not in play
      {0, 3, {0, 0, 900, 960}, std::nullopt}, {1, 0, {0, 0, 900, 960}, std::nullopt},
      {1, 4, {0, 0, 3, 960}, std::nullopt},
  };
  // Widths are cut to whole pixels before and after the division: 540 over 4 players gives strips
  // of 135 with their middle at 67, so bird 4 is tapped at 3 * 135 + 67 = 472. A viewport 3 pixels
  // wide gives 4 players strips of width 0, hence no tap.
  for (const Case& c : cases) {
    std::optional<Vector2> at = StripCentre(c.number, c.players, c.viewport);
    ASSERT_EQ(at.has_value(), c.x.has_value()) << c.number << "/" << c.players;
    if (!at) continue;
    EXPECT_EQ(at->x, *c.x);
    EXPECT_EQ(at->y, c.viewport.y + static_cast<int>(c.viewport.height) / 2);
    int ctrlWidth = static_cast<int>(c.viewport.width) / c.players;
    // Going back from the tap to a strip number must give the same bird, here 472 / 135 = 3 for
    // bird 4.
    EXPECT_EQ(static_cast<int>(at->x - c.viewport.x) / ctrlWidth, c.number - 1);
  }
}

namespace {

// SDL events handed straight to SdlInput, without a window or a display.
class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() : input(window) {
    Input::Reset();
    UiEvents::Reset();
    Screen::SetSize(540, 960);
    // Asked through a callback, so a test can set players after construction.
    input.SetPlayerCount([this] { return players; });
  }
  ~SdlInputTest() override {
    UiEvents::Reset();
    Input::Reset();
  }

  std::vector<InputEvent> Frame() { return Input::BeginFrame(); }
  // A text field in SCENE, focused.
  static InputField& FocusedField(Scene& scene) {
    // The field belongs to an object of SCENE, so the reference is of use only until the scene is
    // cleared.
    scene.BeginBuild("t");
    GameObject& o = scene.Create("field");
    o.AddComponent<UiRect>();
    InputField& field = o.AddComponent<InputField>();
    scene.EndBuild();
    field.ActivateInputField();
    return field;
  }
  void Text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL's text array holds 32 bytes, so TYPED can have at most 31 and its closing zero.
    std::strcpy(e.text.text, typed);
    input.Handle(e);
  }
  // This name hides engine::Key inside the fixture, which is why the tests spell out engine::Key.
  // Each key event is expected to be claimed by Handle, whether or not it leads to a tap.
  void Key(SDL_Keycode code, bool down = true, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    EXPECT_TRUE(input.Handle(e));
  }
  // SDL gives finger positions as fractions of the window: 0.5 and 0.25 become 270 and 240 on a
  // screen of 540 by 960.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    EXPECT_TRUE(input.Handle(e));
  }

  SdlWindow window;  // never opened: one pixel per window unit
  // Declared after the window it is built from, so it is created later and destroyed earlier.
  SdlInput input;
  int players = 3;
};

}  // namespace

TEST_F(SdlInputTest, MouseLeftButtonIsThePrimaryPointerAndTouchMouseIsIgnored) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 200;
  input.Handle(e);
  e.button.button = SDL_BUTTON_RIGHT;
  input.Handle(e);
  // Back to the left button, so that the touch id alone is what makes this press ignored.
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a finger
  input.Handle(e);
  std::vector<InputEvent> events = Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::PointerDown);
  EXPECT_EQ(events[0].pointer, 0);
  EXPECT_EQ(events[0].position, (Vector2{100, 200}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(SdlInputTest, FingersArePointersInScreenPixels) {
  Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f);
  Finger(SDL_FINGERDOWN, 6, 0.1f, 0.5f);
  // Finger 6 keeps pointer 1 through its move, to 0.2 * 540 = 108. Of the five events sent, four
  // arrive.
  Finger(SDL_FINGERMOTION, 6, 0.2f, 0.5f);
  Finger(SDL_FINGERUP, 5, 0.5f, 0.25f);
  Finger(SDL_FINGERUP, 9, 0, 0);  // never went down: nothing
  std::vector<InputEvent> events = Frame();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].pointer, 0);
  EXPECT_EQ(events[0].position, (Vector2{270, 240}));
  EXPECT_EQ(events[1].pointer, 1);
  EXPECT_EQ(events[2].kind, Kind::PointerMove);
  EXPECT_EQ(events[2].position, (Vector2{108, 480}));
  EXPECT_EQ(events[3].kind, Kind::PointerUp);
  EXPECT_EQ(events[3].pointer, 0);
}

TEST_F(SdlInputTest, BackKeysAndBirdKeys) {
  Key(SDLK_ESCAPE);
  Key(SDLK_AC_BACK, false);
  // One press of a bird's key gives two events, the key itself and a tap on its strip. The repeat
  // below gives neither, and the key of a bird not in play gives only the key.
  Key(SDLK_2);
  Key(SDLK_2, true, true);  // held down: no second tap
  Key(SDLK_4);              // only three birds in play
  std::vector<InputEvent> events = Frame();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, Kind::KeyDown);
  EXPECT_EQ(events[0].key, engine::Key::Escape);
  EXPECT_EQ(events[1].kind, Kind::KeyUp);
  EXPECT_EQ(events[1].key, engine::Key::Escape);
  EXPECT_EQ(events[2].key, engine::Key::Num2);
  EXPECT_EQ(events[3].kind, Kind::PointerDown);
  EXPECT_EQ(events[3].position, (Vector2{270, 480}));  // strips of 180: the middle of the second
  EXPECT_EQ(events[3].pointer, engine::kKeyTapPointer + 1);
  EXPECT_EQ(events[4].key, engine::Key::Num4);
  EXPECT_TRUE(Input::GetKeyDown(engine::Key::Escape));
  EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "a key tap is no press of the primary pointer";

  // No key-up for the 2 was sent, so the end of the tap depends on this pump and not on the key
  // being let go.
  input.Pump();  // the release comes with the next frame
  events = Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::PointerUp);
  EXPECT_EQ(events[0].pointer, engine::kKeyTapPointer + 1);
  EXPECT_EQ(events[0].position, (Vector2{270, 480}));
}

TEST_F(SdlInputTest, BirdKeysPressedTogetherAreTapsOfTheirOwn) {
  for (SDL_Keycode key : {SDLK_1, SDLK_2, SDLK_3}) Key(key);
  Frame();
  const std::vector<engine::PointerPress>& presses = Input::pointerDowns();
  ASSERT_EQ(presses.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Each key has a pointer number of its own, so one tap does not replace another. With strips
    // of 180 the middles are 90, 270 and 450.
    EXPECT_EQ(presses[static_cast<std::size_t>(i)].pointer, engine::kKeyTapPointer + i);
    EXPECT_EQ(presses[static_cast<std::size_t>(i)].position,
              (Vector2{90.0f + 180.0f * static_cast<float>(i), 480}));
  }
}

TEST_F(SdlInputTest, TypingGoesIntoTheFocusedFieldAndDigitsDoNotTap) {
  Scene scene;
  InputField& field = FocusedField(scene);
  std::string ended;
  field.onEndEdit.AddListener([&](const std::string& t) { ended = t; });

  Text("b1f");
  Text("广告");
  // Removes one whole character, which is three bytes in UTF-8, not a single byte.
  Key(SDLK_BACKSPACE);
  Key(SDLK_1);  // typed as text above, not a tap
  EXPECT_EQ(field.text, "b1f广");
  Key(SDLK_RETURN);
  std::vector<InputEvent> events = Frame();
  // Neither the backspace nor the digit leaves an event while the field has the focus. Return
  // does, and it has to be routed to the scene for the edit to end.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, engine::Key::Return);
  for (const InputEvent& event : events) UiEvents::Route(event, scene);
  EXPECT_EQ(ended, "b1f广");
  scene.Clear();
}

// Text the platform hands over that is not UTF-8 never reaches the field (nor the store, nor a
// dump): an error line says it was dropped.
TEST_F(SdlInputTest, PlatformTextThatIsNotUtf8IsDroppedWithAnErrorLine) {
  Scene scene;
  InputField& field = FocusedField(scene);
  std::vector<std::string> lines;
  int listener = engine::Log::AddListener([&](const std::string& l) { lines.push_back(l); });
  engine::Log::SetQuiet(true);
  // The four bad texts are a byte UTF-8 never uses, a lead byte with nothing after it, an overlong
  // form of a slash, and a value above the Unicode range. Good text on both sides shows that a
  // dropped one leaves the field as it was and still able to take typing.
  for (const char* text : {"b1", "\xff", "\xc3", "\xe0\x80\xaf", "\xf5\x80\x80\x80", "2"}) Text(text);
  engine::Log::SetQuiet(false);
  // The listener refers to a local vector, so it must not outlive this test. It receives lines
  // even while the log is quiet.
  engine::Log::RemoveListener(listener);
  EXPECT_EQ(field.text, "b12");
  EXPECT_EQ(lines, std::vector<std::string>(4, "error: typed text dropped: it is not UTF-8"));
  scene.Clear();
}
