#pragma once
#include <functional>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/sdl/finger_pointers.h"

union SDL_Event;

namespace engine {

class SdlGamepads;
class SdlWindow;

// Turns SDL's events into the engine's input: the left mouse button and each finger as pointers
// (pointer 0 the primary one), the Android back key as the back key, Escape as the pause key
// while a game would take it and the back key otherwise, P as the pause key, Return, keys 1-4
// as taps in the middle of the tap strips of the birds in play (each key a pointer of its own,
// which the UI does not take), and typed text into the focused text input. F11 and Alt+Enter
// toggle fullscreen. Also follows the window's size, focus and closing; a window minimised or
// hidden (a page's hidden tab) pauses the application until it is restored or shown. Pointers
// are in drawable pixels, the engine's screen, whatever the display's density.
class SdlInput {
 public:
  using PlayerCount = std::function<int()>;
  using Notify = std::function<void(bool)>;
  using Query = std::function<bool()>;

  explicit SdlInput(SdlWindow& window) : window_(window) {}

  void SetPlayerCount(PlayerCount count) { playerCount_ = std::move(count); }  // none: no key taps
  void SetGamepads(SdlGamepads* gamepads) { gamepads_ = gamepads; }  // takes controller events
  void OnFocus(Notify notify) { onFocus_ = std::move(notify); }
  void OnPause(Notify notify) { onPause_ = std::move(notify); }
  // Escape pauses while QUERY holds (none: Escape is always the back key).
  void SetEscapePauses(Query query) { escapePauses_ = std::move(query); }

  // Handles every pending event; false once the window was closed.
  bool Pump();
  // One event; false when it closes the window.
  bool Handle(const SDL_Event& event);

 private:
  void PushPointer(InputEvent::Kind kind, int pointer, float x, float y);
  void HandleKey(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void SetHidden(bool hidden);
  void TapStrip(int number);
  void FollowTextFocus();

  SdlWindow& window_;
  PlayerCount playerCount_;
  Notify onFocus_, onPause_;
  Query escapePauses_;
  SdlGamepads* gamepads_ = nullptr;
  FingerPointers fingers_;
  std::vector<InputEvent> nextPump_;  // the releases of key taps
  bool hidden_ = false;            // minimised or hidden: the application is paused
  bool escapeIsPause_ = false;     // the last Escape pressed went as the pause key
  bool typing_ = true;  // SDL starts with text input on; the first pump turns it off
};

}  // namespace engine
