// The desktop's ways to pause: the pause keys, and the window minimised or hidden and back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/sdl/sdl_input.h"
#include "engine/render/sdl/sdl_window.h"

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

class PauseKeys : public ::testing::Test {
 protected:
  PauseKeys() : input(window) {
    Input::Reset();
    input.SetEscapePauses([this] { return running; });
    input.OnPause([this](bool paused) { pauses.push_back(paused); });
    input.OnFocus([this](bool focus) { focuses.push_back(focus); });
  }
  ~PauseKeys() override { Input::Reset(); }

  void Press(SDL_Keycode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = code;
    input.Handle(e);
  }
  void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    input.Handle(e);
  }
  // The keys of the events of this frame.
  std::vector<engine::Key> Keys() {
    std::vector<engine::Key> keys;
    for (const InputEvent& e : Input::BeginFrame()) keys.push_back(e.key);
    return keys;
  }

  SdlWindow window;  // never opened
  SdlInput input;
  bool running = false;
  std::vector<bool> pauses, focuses;
};

}  // namespace

TEST_F(PauseKeys, EscapePausesARunningGameAndIsTheBackKeyElsewherePAlwaysPauses) {
  using engine::Key;
  Press(SDLK_ESCAPE, true);
  running = true;  // the game starts while Escape is held: its release stays the back key's
  Press(SDLK_ESCAPE, false);
  EXPECT_EQ(Keys(), (std::vector<Key>{Key::Escape, Key::Escape}));
  Press(SDLK_ESCAPE, true);
  running = false;  // the press paused the game
  Press(SDLK_ESCAPE, false);
  Press(SDLK_p, true);
  Press(SDLK_p, false);
  Press(SDLK_AC_BACK, true);  // the Android back key is the back key, whatever the game does
  EXPECT_EQ(Keys(),
            (std::vector<Key>{Key::Pause, Key::Pause, Key::Pause, Key::Pause, Key::Escape}));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
}

TEST_F(PauseKeys, AMinimisedOrHiddenWindowPausesOnceAndItsReturnResumesOnce) {
  Window(SDL_WINDOWEVENT_SHOWN);  // the window's first showing is no return
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_HIDDEN);  // SDL on X11: the unmapped window is hidden and minimised
  Window(SDL_WINDOWEVENT_MINIMIZED);
  Window(SDL_WINDOWEVENT_RESTORED);
  Window(SDL_WINDOWEVENT_SHOWN);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Window(SDL_WINDOWEVENT_RESTORED);  // out of a maximised state, say
  EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(focuses, (std::vector<bool>{false, true}));
  Window(SDL_WINDOWEVENT_HIDDEN);  // a page's hidden tab
  Window(SDL_WINDOWEVENT_SHOWN);
  EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
}
