/*
 * Switches SDL's controller subsystem on for a run, pumps controller events at each frame start,
 * and lets a script plug in and press virtual joysticks. Start must succeed before Connect or
 * SetButton, which need gamepads_, and slots must already be in range. virtual_ holds the instance
 * ID of each slot's scripted joystick, -1 for none, which tells the script's pads from real ones.
 */
#include "app/desktop/desktop_gamepads.h"

#include "engine/runtime/frame_start_hooks.h"

namespace {

// The device index of the joystick with instance ID, or -1.
int DeviceIndexOf(SDL_JoystickID id) {
  // Device indices shift as devices come and go, so the index is looked up from the lasting
  // instance ID each time.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  }
  return -1;
}

std::string SlotName(int slot) { return "slot " + std::to_string(slot); }

}  // namespace

DesktopGamepads& DesktopGamepads::Instance() {
  static auto* instance = new DesktopGamepads;  // lives to the end of the process
  return *instance;
}

bool DesktopGamepads::Start(engine::Engine* engine, std::string& problem) {
  // A window calls with null and the run then adopts its controllers; the same engine calling
  // again changes nothing. A different engine, or null again, falls through to a full restart.
  if (gamepads_ && engine && (engine_ == engine || !engine_)) {  // this run's, or its window's
    engine_ = engine;
    return true;
  }
  Stop();
  // Asked before the init below, which would itself make the answer nonzero.
  quitSdl_ = SDL_WasInit(SDL_INIT_EVERYTHING) == 0;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    problem = std::string("no game controllers: ") + SDL_GetError();
    return false;
  }
  gamepads_ =
      std::make_unique<engine::SdlGamepads>([this] { return playerCount_ ? playerCount_() : 0; });
  hook_ = engine::FrameStartHooks::Add([this](double) { gamepads_->Pump(); });
  engine_ = engine;
  return true;
}

void DesktopGamepads::Stop() {
  if (!gamepads_) return;
  // The hook dereferences gamepads_ each frame, so it goes before the object does.
  engine::FrameStartHooks::Remove(hook_);
  gamepads_.reset();
  for (SDL_JoystickID& id : virtual_) {
    const int index = DeviceIndexOf(id);
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    id = -1;
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (quitSdl_ && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  engine_ = nullptr;
}

bool DesktopGamepads::Connect(int slot, std::string& problem) {
  // The second test catches a pad attached earlier in this frame, which the slot does not hold
  // yet.
  if (gamepads_->Controller(slot) || DeviceIndexOf(virtual_[static_cast<std::size_t>(slot)]) >= 0) {
    problem = SlotName(slot) + " holds a controller already";
    return false;
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  const std::string name = "Script pad " + std::to_string(slot);
  desc.name = name.c_str();
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) {
    problem = std::string("no virtual controller: ") + SDL_GetError();
    return false;
  }
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  virtual_[static_cast<std::size_t>(slot)] = id;
  gamepads_->Reserve(id, slot);
  return true;
}

bool DesktopGamepads::Disconnect(int slot, std::string& problem) {
  SDL_JoystickID& id = virtual_[static_cast<std::size_t>(slot)];
  const int index = DeviceIndexOf(id);
  if (index < 0) {
    problem = SlotName(slot) + " holds no controller of the script";
    return false;
  }
  SDL_JoystickDetachVirtual(index);
  id = -1;
  return true;
}

bool DesktopGamepads::SetButton(int slot, SDL_GameControllerButton button, bool down,
                                std::string& problem) {
  SDL_GameController* controller = gamepads_->Controller(slot);
  SDL_Joystick* joystick = controller ? SDL_GameControllerGetJoystick(controller) : nullptr;
  // Refuses a real controller in this slot, and also a pad whose connection no frame has taken in
  // yet.
  if (!joystick || SDL_JoystickInstanceID(joystick) != virtual_[static_cast<std::size_t>(slot)]) {
    problem = SlotName(slot) + " holds no controller of the script";
    return false;
  }
  if (SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED) != 0) {
    problem = SDL_GetError();
    return false;
  }
  return true;
}
