#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/input/gamepads.h"

namespace engine {

// Turns SDL's game controllers into the engine's input. Up to four controllers each hold a slot
// of engine::Gamepads, the first free one when they connect (slot 0 steers the first bird), and
// keep it until they are removed; a log line names the slot. The main button (A, cross) taps the
// middle of its bird's strip as a pointer of its own (only while that bird is in play), Start
// (Options) is the start key and Back (Select) the back key. Main thread; SDL's game-controller
// subsystem must be initialised while it lives.
class SdlGamepads {
 public:
  using PlayerCount = std::function<int()>;

  explicit SdlGamepads(PlayerCount playerCount) : playerCount_(std::move(playerCount)) {}
  SdlGamepads(const SdlGamepads&) = delete;
  ~SdlGamepads();  // closes the controllers and frees their slots

  // A controller's event (added, removed, button): handled, and true; any other: false.
  bool Handle(const SDL_Event& event);
  // Takes the controllers' events from SDL's queue, leaving every other event there.
  void Pump();

  // The controller that holds SLOT, or nothing.
  SDL_GameController* Controller(int slot) const;
  // The controller with joystick instance ID asks for SLOT when it connects, if that is free.
  void Reserve(SDL_JoystickID id, int slot) { reserved_[id] = slot; }

 private:
  struct Slot {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::string name;
    bool tapping = false;  // its main button's tap is down
    Vector2 tappedAt{};
  };

  void Connect(int deviceIndex);
  void Disconnect(SDL_JoystickID id);
  void Button(SDL_JoystickID id, Uint8 button, bool down);
  void Tap(int slot, bool down);
  int SlotOf(SDL_JoystickID id) const;
  int FreeSlot(SDL_JoystickID id);

  PlayerCount playerCount_;
  std::array<Slot, Gamepads::kSlots> slots_{};
  std::map<SDL_JoystickID, int> reserved_;
};

}  // namespace engine
