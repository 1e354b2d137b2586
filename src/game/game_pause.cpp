#include "game/game_pause.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace {

GamePause* live = nullptr;

void SetActive(engine::GameObject* object, bool active) {
  if (object && object->activeSelf() != active) object->SetActive(active);
}

}  // namespace

bool GamePause::IsPaused() { return live && live->paused_; }

bool GamePause::CanPause() { return live && !live->paused_ && live->playing(); }

void GamePause::Awake() { live = this; }

void GamePause::OnDestroy() {
  if (live == this) live = nullptr;
  // The next scene sets its own clock (as a level left at its game over does); the sound is
  // the application's.
  if (paused_) engine::AudioListener::SetPause(false);
}

void GamePause::Pause() {
  if (!paused_ && playing()) Hold();
}

void GamePause::Hold() {
  if (!paused_) {
    paused_ = true;
    engine::Time::SetTimeScale(0);
    engine::AudioListener::SetPause(true);
  }
  SetActive(pauseButton, false);
  shownFrame_ = -1;
  if (!away()) Back();
}

void GamePause::Back() {
  if (!paused_) return;
  SetActive(hint, true);
  shownFrame_ = engine::Time::frameCount();
}

void GamePause::End() {
  if (!paused_) return;
  paused_ = false;
  engine::Time::SetTimeScale(1);
  engine::AudioListener::SetPause(false);
  SetActive(hint, false);
}

// The presses of the frame in which the hint showed, and of the next, may have come before the
// player saw it (the click that gave the window its focus back): the first press after those
// goes on, and flaps nothing.
bool GamePause::TakesPresses() {
  const long long frame = engine::Time::frameCount();
  if (wentOnFrame_ == frame) return true;
  if (!paused_) return false;
  const bool seen = !away() && shownFrame_ >= 0 && frame > shownFrame_ + 1;
  if (seen && !engine::Input::pointerDowns().empty()) {
    End();
    wentOnFrame_ = frame;
  }
  return true;
}

void GamePause::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Pause)) Pause();
  SetActive(pauseButton, playing() && !paused_);
}

void GamePause::OnApplicationFocus(bool hasFocus) {
  focusLost_ = !hasFocus;
  Away(!hasFocus);
}

void GamePause::OnApplicationPause(bool pauseStatus) {
  appPaused_ = pauseStatus;
  Away(pauseStatus);
}

// Gone: a running game pauses. Back, from the last place the player was away: the hint.
void GamePause::Away(bool gone) {
  if (gone) {
    Pause();
  } else if (!away()) {
    Back();
  }
}
