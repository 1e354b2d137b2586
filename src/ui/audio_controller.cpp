/*
 * Turns sound on and off for the whole application. The stored flag decides: start-up and each
 * release of the button read it, and Apply turns it into the listener's volume and the button's
 * sprite.
 */
#include "ui/audio_controller.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr const char* kMuteKey = "Mute";
constexpr float kPressedScale = 0.9f;

}  // namespace

void AudioController::Awake() {
  sp = gameObject().GetComponent<engine::SpriteRenderer>();
  Apply(engine::Prefs::GetInt(kMuteKey, 0) != 1);
}

void AudioController::OnMouseDown() {
  transform().SetLocalScale({kPressedScale, kPressedScale, 1});
}

void AudioController::OnMouseUp() {
  transform().SetLocalScale({1, 1, 1});
  // A stored 1 means muted, so releasing the button then gives soundOn true and stores 0.
  const bool soundOn = engine::Prefs::GetInt(kMuteKey, 0) != 0;
  engine::Prefs::SetInt(kMuteKey, soundOn ? 0 : 1);
  Apply(soundOn);
  engine::Prefs::Save();
}

void AudioController::Apply(bool soundOn) {
  engine::AudioListener::SetVolume(soundOn ? 1.0f : 0.0f);
  if (sp) sp->sprite = soundOn ? on : off;
}
