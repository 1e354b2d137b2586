// Game controllers through SDL's game-controller API, driven by SDL's own virtual joysticks:
// slots in connection order, hot-plug, and what each button does.
#include "engine/input/gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/sdl/sdl_gamepads.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

// Virtual joysticks stand in for the hardware. Attach, Detach and Press only change SDL's side;
// the slots, log lines and input events are looked at after Frame has pumped those changes through
// SdlGamepads.
class SdlGamepadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    Input::Reset();
    Screen::SetSize(540, 960);
    // Listening starts before the pads exist, so no connection line is missed. The pads ask for
    // the player count through a callback, which lets a test change it later.
    logId = Log::AddListener([this](const std::string& line) { lines.push_back(line); });
    pads = std::make_unique<SdlGamepads>([this] { return players; });
  }
  void TearDown() override {
    // The pads go first, while SDL and the devices behind their controllers still exist. The log
    // listener captures this fixture, so it must be removed before the fixture is destroyed.
    pads.reset();
    for (SDL_JoystickID id : attached) Detach(id);
    Log::RemoveListener(logId);
    Input::Reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_Quit();
  }

  // Gives the device as many buttons and axes as SDL's controller enums have, so a controller
  // button's number is also a valid joystick button number, as Press relies on. The instance id is
  // returned because a device index shifts when another device leaves.
  SDL_JoystickID Attach(const std::string& name) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name.c_str();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    attached.push_back(id);
    return id;
  }
  // Looks up the current index of the id. An id that is already detached matches nothing, so
  // TearDown can go through the whole list again.
  void Detach(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }
  // The slot must have been filled by an earlier Frame. An empty one gives a null joystick, and
  // the assertion then leaves this helper only, not the test that called it.
  void Press(int slot, SDL_GameControllerButton button, bool down = true) {
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(pads->Controller(slot));
    ASSERT_TRUE(joystick) << "slot " << slot;
    SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  // Slot 0 is the leftmost digit: "1010" means slots 0 and 2 are taken. The state is asked of
  // Gamepads itself, so this works after the pads are gone.
  std::string Slots() const {
    std::string s;
    for (int i = 0; i < Gamepads::kSlots; ++i) s += Gamepads::IsConnected(i) ? '1' : '0';
    return s;
  }
  // The events of one frame, ordered by kind and pointer: SDL updates its devices in an order
  // of its own.
  std::vector<InputEvent> Frame() {
    // The pump has to come first: it turns device changes and button states into the input events
    // that BeginFrame then returns.
    pads->Pump();
    std::vector<InputEvent> events = Input::BeginFrame();
    std::sort(events.begin(), events.end(), [](const InputEvent& a, const InputEvent& b) {
      return std::pair(a.kind, a.pointer) < std::pair(b.kind, b.pointer);
    });
    return events;
  }

  std::unique_ptr<SdlGamepads> pads;
  // Ids in the order of the Attach calls, kept after a detach, so attached[1] stays the second
  // device of the test.
  std::vector<SDL_JoystickID> attached;
  std::vector<std::string> lines;
  int logId = 0;
  int players = 4;
};

TEST_F(SdlGamepadsTest, ControllersTakeTheFirstFreeSlotAndKeepItUntilRemoved) {
  for (const char* name : {"P0", "P1", "P2"}) Attach(name);
  Frame();
  EXPECT_EQ(Slots(), "1110");
  Detach(attached[1]);
  Frame();
  EXPECT_EQ(Slots(), "1010") << "the others keep their slots";
  // P3 fills the gap at slot 1, P4 takes slot 3, the last free one, and P5 finds none.
  Attach("P3");
  Attach("P4");
  Attach("P5");
  Frame();
  EXPECT_EQ(Slots(), "1111");
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "手柄 gamepad \"P0\" connected: slot 0, Bird0",
                "手柄 gamepad \"P1\" connected: slot 1, Bird1",
                "手柄 gamepad \"P2\" connected: slot 2, Bird2",
                "手柄 gamepad \"P1\" removed: slot 1 is free",
                "手柄 gamepad \"P3\" connected: slot 1, Bird1",
                "手柄 gamepad \"P4\" connected: slot 3, Bird3",
                "手柄 gamepad \"P5\" connected, but all 4 slots are taken: it steers no bird",
            }));
  pads.reset();
  EXPECT_EQ(Slots(), "0000");
}

TEST_F(SdlGamepadsTest, AReservedSlotIsTakenWhenFree) {
  SDL_JoystickID second = Attach("second");
  // Without the reservation this device, attached first, would take slot 0. It goes to slot 2
  // instead, and the other one gets the lowest free slot, 0.
  pads->Reserve(second, 2);
  Attach("first");
  Frame();
  EXPECT_EQ(Slots(), "1010");
  EXPECT_EQ(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads->Controller(2))), second);
}

// SDL can announce a controller that is there already (its start-up scan and a hot-plug event
// both report it): a second "added" leaves it in its one slot, steering one bird, and its
// removal frees everything.
TEST_F(SdlGamepadsTest, AControllerAddedTwiceKeepsItsOneSlotAndItsOneBird) {
  Attach("P0");
  Frame();
  auto announce = [](SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) != id) continue;
      SDL_Event added{};
      added.type = SDL_CONTROLLERDEVICEADDED;
      added.cdevice.which = i;  // a device index, as SDL's own "added" carries
      SDL_PushEvent(&added);
    }
  };
  announce(attached[0]);
  Frame();
  EXPECT_EQ(Slots(), "1000");
  Attach("P1");
  // The newcomer is reported twice within one frame, by SDL and by this call, together with a
  // repeat for the one already seated.
  announce(attached[1]);
  announce(attached[0]);
  Frame();
  EXPECT_EQ(Slots(), "1100") << "the newcomer takes the next slot, once";
  EXPECT_EQ(lines, (std::vector<std::string>{"手柄 gamepad \"P0\" connected: slot 0, Bird0",
                                             "手柄 gamepad \"P1\" connected: slot 1, Bird1"}));

  // A controller seated twice would show here as a second tap from a single press.
  Press(0, SDL_CONTROLLER_BUTTON_A);
  std::vector<InputEvent> events = Frame();
  ASSERT_EQ(events.size(), 1u) << "one bird's strip tapped";
  EXPECT_EQ(events[0].pointer, kPadTapPointer);

  Detach(attached[0]);
  Frame();
  EXPECT_EQ(Slots(), "0100");
  EXPECT_EQ(pads->Controller(0), nullptr);
}

// Two birds in play on 540 pixels: strips of 270, their middles at 135 and 405.
TEST_F(SdlGamepadsTest, MainButtonTapsItsBirdsStripStartAndBackAreKeys) {
  // Slots 0 and 1 have a strip, while slot 2 is connected but outside the two birds in play. The
  // height of the taps, 480, is the middle of 960.
  players = 2;
  for (const char* name : {"P0", "P1", "P2"}) Attach(name);
  Frame();
  Press(0, SDL_CONTROLLER_BUTTON_A);
  Press(1, SDL_CONTROLLER_BUTTON_A);
  Press(2, SDL_CONTROLLER_BUTTON_A);  // its bird is not in play
  Press(0, SDL_CONTROLLER_BUTTON_X);  // no meaning
  std::vector<InputEvent> events = Frame();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, Kind::PointerDown);
  EXPECT_EQ(events[0].pointer, kPadTapPointer);
  EXPECT_EQ(events[0].position, (Vector2{135, 480}));
  EXPECT_EQ(events[1].pointer, kPadTapPointer + 1);
  EXPECT_EQ(events[1].position, (Vector2{405, 480}));
  EXPECT_EQ(Input::pointerDowns().size(), 2u);

  Press(0, SDL_CONTROLLER_BUTTON_A, false);
  Press(2, SDL_CONTROLLER_BUTTON_A, false);  // never tapped: no release either
  Press(0, SDL_CONTROLLER_BUTTON_START);
  // Unlike the main button, Back works from a controller whose bird is not in play.
  Press(2, SDL_CONTROLLER_BUTTON_BACK);
  events = Frame();
  // The sort puts the release ahead of the two key presses, which are then checked through Input
  // instead of by their place.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, Kind::PointerUp);
  EXPECT_EQ(events[0].pointer, kPadTapPointer);
  EXPECT_TRUE(Input::GetKeyDown(Key::Start));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));

  Detach(attached[1]);  // removed with its button down: the tap ends
  events = Frame();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::PointerUp);
  EXPECT_EQ(events[0].pointer, kPadTapPointer + 1);
}

}  // namespace
