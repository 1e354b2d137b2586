/*
 * Turns a loudness level, polled once per frame, into flaps. Update works out whether voice play
 * is on, switches the source and the indicator to match, then lets Heard flap when the level rises
 * to the threshold or has stayed there long enough. The source is one unowned pointer shared by
 * every VoiceInput.
 */
#include "game/voice_input.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs_store.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"
#include "ui/voice_ui.h"

namespace {

VoiceLevelSource* levelSource = nullptr;

}  // namespace

void VoiceInput::SetSource(VoiceLevelSource* source) { levelSource = source; }

VoiceLevelSource* VoiceInput::source() { return levelSource; }

void VoiceInput::Start() {
  if (!gameMananger) gameMananger = GameMananger::instance;
  if (!voiceUI) voiceUI = gameObject().scene().FindComponent<VoiceUI>();
}

// Voice mode is the stored choice "model" 0 (VoiceModel); its game lasts from the play button
// to the game over.
bool VoiceInput::InVoicePlay() const {
  return levelSource && gameMananger && gameMananger->isGameReady && gameMananger->microBird &&
         engine::Prefs::GetInt("model", 1) <= 0;
}

void VoiceInput::Update() {
  bool play = InVoicePlay();
  SetListening(play);
  bool loud = play && levelSource->level() >= threshold;
  // With repeat 0.25, a voice loud from 1.0 s flaps then and again at the first frame from 1.25 s
  // on.
  if (loud && (!heard_ || engine::Time::time() - lastFlap_ >= repeat)) Heard();
  heard_ = loud;
}

void VoiceInput::OnDisable() {
  SetListening(false);
  heard_ = false;
}

void VoiceInput::SetListening(bool on) {
  if (on == listening_ || !levelSource) return;
  listening_ = on;
  levelSource->Listen(on);
  if (voiceUI) voiceUI->gameObject().SetActive(on);
}

void VoiceInput::Heard() {
  lastFlap_ = engine::Time::time();
  gameMananger->VoiceUp();
  if (voiceUI) voiceUI->UpdateUI();
}
