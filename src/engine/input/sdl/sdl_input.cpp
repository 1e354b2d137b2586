/*
 * Drains SDL's event queue once per pump and translates it into engine events, window updates and
 * application callbacks. Pump first sends the releases left from the last pump's key taps, then
 * matches SDL's text input to the focused field, then passes each event to Handle. A focused field
 * changes the path of keys: digits, P and Backspace belong to it and do not reach the game.
 * Pointer positions are converted to screen pixels before they are pushed.
 */
#include "engine/input/sdl/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/sdl/sdl_gamepads.h"
#include "engine/input/sdl/strip_keys.h"
#include "engine/render/letterbox.h"
#include "engine/render/sdl/sdl_window.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_events.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

std::optional<Key> EngineKey(SDL_Keycode code) {
  switch (code) {
    // Both give Escape, but HandleKey looks at the key code, so only the keyboard's Escape can
    // become Pause.
    case SDLK_ESCAPE: case SDLK_AC_BACK: return Key::Escape;
    case SDLK_p: return Key::Pause;
    case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
    case SDLK_1: case SDLK_KP_1: return Key::Num1;
    case SDLK_2: case SDLK_KP_2: return Key::Num2;
    case SDLK_3: case SDLK_KP_3: return Key::Num3;
    case SDLK_4: case SDLK_KP_4: return Key::Num4;
    default: return std::nullopt;
  }
}

// 0 means the key belongs to no bird, so callers can test the result as a condition.
int BirdNumber(Key key) {
  switch (key) {
    case Key::Num1: return 1;
    case Key::Num2: return 2;
    case Key::Num3: return 3;
    case Key::Num4: return 4;
    default: return 0;
  }
}

bool TogglesFullscreen(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  return code == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT));
}

// Folds device and finger into one number, so equal finger IDs on two devices stay apart: device
// 2, finger 5 gives 2000011.
long long FingerKey(const SDL_TouchFingerEvent& f) {
  return static_cast<long long>(f.touchId) * 1000003LL + static_cast<long long>(f.fingerId);
}

}  // namespace

bool SdlInput::Pump() {
  // Sent ahead of new events, so a key struck again lifts its old tap before pressing anew. The
  // list is emptied before polling because TapStrip refills it.
  for (const InputEvent& held : nextPump_) Input::Push(held);
  nextPump_.clear();
  FollowTextFocus();
  SDL_Event event;
  // Handle stands first in the && below, so events queued behind a quit are still handled.
  bool open = true;
  while (SDL_PollEvent(&event)) open = Handle(event) && open;
  return open;
}

bool SdlInput::Handle(const SDL_Event& event) {
  // Mouse positions come in window units: at 2 pixels per unit, a click at (100, 50) becomes (200,
  // 100). Fingers come as fractions of the window and are multiplied by the screen size instead.
  float scale = window_.pixelsPerWindowUnit();
  switch (event.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_APP_WILLENTERBACKGROUND: SetHidden(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetHidden(false); break;
    case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP:
      // SDL also reports touches as mouse events under this ID; taking them would press twice, as
      // the finger events arrive too.
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        PushPointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, 0,
                    event.button.x * scale, event.button.y * scale);
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        PushPointer(Kind::PointerMove, 0, event.motion.x * scale, event.motion.y * scale);
      }
      break;
    case SDL_FINGERDOWN: case SDL_FINGERMOTION: case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = event.tfinger;
      // A press takes a number, a release gives it back and a motion only looks it up. A finger
      // without a number is ignored.
      std::optional<int> pointer = event.type == SDL_FINGERDOWN ? fingers_.Down(FingerKey(f))
                                   : event.type == SDL_FINGERUP ? fingers_.Up(FingerKey(f))
                                                                : fingers_.Find(FingerKey(f));
      Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                  : event.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove;
      if (pointer) PushPointer(kind, *pointer, f.x * Screen::width(), f.y * Screen::height());
      break;
    }
    case SDL_KEYDOWN: case SDL_KEYUP: HandleKey(event); break;
    case SDL_TEXTINPUT:
      if (InputField* field = UiEvents::focusedField()) field->InsertText(event.text.text);
      break;
    default:
      if (gamepads_) gamepads_->Handle(event);
      break;
  }
  return true;
}

void SdlInput::PushPointer(Kind kind, int pointer, float x, float y) {
  Input::Push({kind, pointer, {x, y}});
}

void SdlInput::HandleKey(const SDL_Event& event) {
  bool down = event.type == SDL_KEYDOWN;
  SDL_Keycode code = event.key.keysym.sym;
  InputField* field = UiEvents::focusedField();
  // Tested before the repeat check, so holding Backspace keeps deleting.
  if (field && down && code == SDLK_BACKSPACE) {
    field->DeleteBackward();
    return;
  }
  if (event.key.repeat) return;
  if (TogglesFullscreen(event.key)) {
    if (down) window_.SetFullscreen(!window_.fullscreen());
    return;
  }
  std::optional<Key> key = EngineKey(code);
  if (!key) return;
  if (code == SDLK_p && field) return;  // typed into the field
  if (code == SDLK_ESCAPE) {
    // Asked on the press only, because the answer may have changed by the release, for instance
    // when the press itself paused the game.
    if (down) escapeIsPause_ = escapePauses_ && escapePauses_();  // its release goes the same way
    if (escapeIsPause_) key = Key::Pause;
  }
  int bird = BirdNumber(*key);
  if (bird && field) return;  // the digit is typed into the field instead
  // A digit goes out as a key and also as a tap: with three players, 3 sends Num3 and then presses
  // pointer 102.
  Input::Push({down ? Kind::KeyDown : Kind::KeyUp, 0, {}, *key});
  if (bird && down) TapStrip(bird);
}

void SdlInput::TapStrip(int number) {
  int players = playerCount_ ? playerCount_() : 0;
  std::optional<Vector2> at = StripCentre(number, players, Letterbox::Area());
  if (!at) return;
  const int pointer = kKeyTapPointer + number - 1;  // keys held together are separate taps
  Input::Push({Kind::PointerDown, pointer, *at});
  // Held back so that press and release fall in different pumps. The tap's length does not depend
  // on how long the key is held.
  nextPump_.push_back({Kind::PointerUp, pointer, *at});
}

void SdlInput::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    // SDL sends this for every size change, including those the program makes itself, such as
    // switching to fullscreen.
    case SDL_WINDOWEVENT_SIZE_CHANGED: window_.UpdateScreenSize(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: if (onFocus_) onFocus_(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: if (onFocus_) onFocus_(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: case SDL_WINDOWEVENT_HIDDEN: SetHidden(true); break;
    case SDL_WINDOWEVENT_RESTORED: case SDL_WINDOWEVENT_SHOWN: SetHidden(false); break;
    default: break;
  }
}

// The application goes to the background, or its window is minimised or hidden, and back; a
// window comes back (restored, shown) more often than it went away, so only changes notify.
void SdlInput::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (onPause_) onPause_(hidden);
}

// SDL's text input (and the on-screen keyboard or input method) is on while a field has focus.
void SdlInput::FollowTextFocus() {
  InputField* field = UiEvents::focusedField();
  if (field && !typing_) {
    const UiRect* rect = field->gameObject().GetComponent<UiRect>();
    Rect r = rect ? rect->ScreenRect() : Rect{};
    // The reverse of the mouse scaling, as SDL wants window units: at 2 pixels per unit, x 300
    // becomes 150. A field without a UiRect gives an empty area.
    float s = window_.pixelsPerWindowUnit();
    SDL_Rect area{static_cast<int>(r.x / s), static_cast<int>(r.y / s), static_cast<int>(r.width / s),
                  static_cast<int>(r.height / s)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
  } else if (!field && typing_) {
    SDL_StopTextInput();
  }
  typing_ = field != nullptr;
}

}  // namespace engine
