/*
 * Turns SDL controller events into engine key and pointer events. Handle sorts each event: an
 * added controller is opened and given a slot, and later events find that slot again through the
 * joystick instance ID, so a controller without a slot has no effect. The slot also remembers
 * whether a tap is down and where, which lets a press be matched by one release.
 */
#include "engine/input/sdl/sdl_gamepads.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/sdl/strip_keys.h"
#include "engine/render/letterbox.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

std::string Describe(const std::string& name) { return "手柄 gamepad \"" + name + "\""; }

}  // namespace

SdlGamepads::~SdlGamepads() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].controller) SDL_GameControllerClose(slots_[i].controller);
    Gamepads::SetConnected(static_cast<int>(i), false);
  }
}

bool SdlGamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, which is a device index; in the other events it is the instance ID,
      // so only Connect has to translate.
      Connect(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Disconnect(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Button(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    default:
      return false;
  }
}

void SdlGamepads::Pump() {
  // SDL_PeepEvents reads only what is already queued, so the devices are pumped first. The range
  // below also spans plain joystick events, which Handle ignores and which are thereby dropped.
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE) >
         0) {
    Handle(event);
  }
}

SDL_GameController* SdlGamepads::Controller(int slot) const {
  if (slot < 0 || slot >= Gamepads::kSlots) return nullptr;
  return slots_[static_cast<std::size_t>(slot)].controller;
}

void SdlGamepads::Connect(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || SlotOf(id) >= 0) return;  // gone again, or known already
  const char* deviceName = SDL_GameControllerNameForIndex(deviceIndex);
  const std::string name = deviceName ? deviceName : "?";
  const int slot = FreeSlot(id);
  if (slot < 0) {
    Log::Info(Describe(name) + " connected, but all " + std::to_string(Gamepads::kSlots) +
              " slots are taken: it steers no bird");
    return;
  }
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Error(Describe(name) + " cannot be opened: " + SDL_GetError());
    return;
  }
  // Filled only once the open has worked, since a controller pointer is what marks a slot as
  // taken.
  slots_[static_cast<std::size_t>(slot)] = {controller, id, name};
  Gamepads::SetConnected(slot, true);
  Log::Info(Describe(name) + " connected: slot " + std::to_string(slot) + ", Bird" +
            std::to_string(slot));
}

void SdlGamepads::Disconnect(SDL_JoystickID id) {
  reserved_.erase(id);
  const int slot = SlotOf(id);
  if (slot < 0) return;
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  // Must come before the slot is cleared: the release needs tapping and tappedAt, and without it
  // the pointer would stay down.
  if (s.tapping) Tap(slot, false);
  SDL_GameControllerClose(s.controller);
  Log::Info(Describe(s.name) + " removed: slot " + std::to_string(slot) + " is free");
  s = {};
  Gamepads::SetConnected(slot, false);
}

void SdlGamepads::Button(SDL_JoystickID id, Uint8 button, bool down) {
  const int slot = SlotOf(id);
  if (slot < 0) return;
  const Kind kind = down ? Kind::KeyDown : Kind::KeyUp;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      Tap(slot, down);
      break;
    case SDL_CONTROLLER_BUTTON_START:
      Input::Push({kind, 0, {}, Key::Start});
      break;
    case SDL_CONTROLLER_BUTTON_BACK:
      Input::Push({kind, 0, {}, Key::Escape});
      break;
    default:
      break;
  }
}

// The main button taps its bird's strip as a key does; a bird out of play has no strip.
void SdlGamepads::Tap(int slot, bool down) {
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  // Slot 2 taps as pointer 202, apart from the number keys' 100 to 103.
  const int pointer = kPadTapPointer + slot;
  if (!down) {
    // Lifts where the press landed, even if the strips have changed since; a press that hit no
    // strip sends no release.
    if (s.tapping) Input::Push({Kind::PointerUp, pointer, s.tappedAt});
    s.tapping = false;
    return;
  }
  const int players = playerCount_ ? playerCount_() : 0;
  std::optional<Vector2> at = StripCentre(slot + 1, players, Letterbox::Area());
  if (!at || s.tapping) return;
  Input::Push({Kind::PointerDown, pointer, *at});
  s.tapping = true;
  s.tappedAt = *at;
}

int SdlGamepads::SlotOf(SDL_JoystickID id) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // An empty slot has ID -1, so the controller is tested as well.
    if (slots_[i].controller && slots_[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

// A reservation is tried first and used up whether or not its slot is free. Otherwise the lowest
// free slot wins: with 0 and 2 held, the next controller gets 1.
int SdlGamepads::FreeSlot(SDL_JoystickID id) {
  auto wish = reserved_.find(id);
  if (wish != reserved_.end()) {
    const int slot = wish->second;
    reserved_.erase(wish);
    if (!Controller(slot)) return slot;
  }
  for (int slot = 0; slot < Gamepads::kSlots; ++slot) {
    if (!Controller(slot)) return slot;
  }
  return -1;
}

}  // namespace engine
