/*
 * Finds the SpriteGetter at start; without one, UpdateUI does nothing.
 */
#include "ui/voice_ui.h"

#include "engine/core/game_object.h"
#include "game/sprite_getter.h"

void VoiceUI::Start() { spriteGetter = gameObject().GetComponent<SpriteGetter>(); }

void VoiceUI::UpdateUI() {
  if (spriteGetter) spriteGetter->StartAnimOnce();
}
