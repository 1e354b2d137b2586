#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/input/sdl/sdl_gamepads.h"

namespace engine {
class Engine;
}

// The game controllers of a desktop run on SDL's game-controller API: the real ones, and the
// virtual ones that a script's `pad` lines connect and press. Those are SDL's own virtual
// joysticks, so they take the same path as a device. SDL's controller subsystem is on from
// Start to Stop, and every frame takes the controllers' events. Main thread.
class DesktopGamepads {
 public:
  using PlayerCount = engine::SdlGamepads::PlayerCount;

  static DesktopGamepads& Instance();

  // On for the run of ENGINE, or (nothing) for a window that is opening: a window starts
  // afresh, and so does a run whose controllers served another engine. False with the PROBLEM.
  bool Start(engine::Engine* engine, std::string& problem);
  void Stop();  // virtual controllers detached, every controller closed, the subsystem off
  engine::SdlGamepads* gamepads() { return gamepads_.get(); }
  void SetPlayerCount(PlayerCount count) { playerCount_ = std::move(count); }

  // Script side, SLOT 0-3; false with the PROBLEM. A connected controller takes its slot with
  // the next frame's events.
  bool Connect(int slot, std::string& problem);
  bool Disconnect(int slot, std::string& problem);
  bool SetButton(int slot, SDL_GameControllerButton button, bool down, std::string& problem);

 private:
  std::unique_ptr<engine::SdlGamepads> gamepads_;
  PlayerCount playerCount_;
  engine::Engine* engine_ = nullptr;
  std::array<SDL_JoystickID, engine::Gamepads::kSlots> virtual_{-1, -1, -1, -1};
  int hook_ = -1;
  bool quitSdl_ = false;  // SDL was off before Start
};
