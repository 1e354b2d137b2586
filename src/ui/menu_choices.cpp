/*
 * Rewrites the marks and lights each frame from the stored mode, the player count and the
 * connected controllers, so no change has to be signalled here.
 */
#include "ui/menu_choices.h"

#include "engine/core/game_object.h"
#include "engine/input/gamepads.h"
#include "engine/prefs/prefs_store.h"
#include "game/game_mananger.h"

void MenuChoices::LateUpdate() {
  if (!gameMananger) return;
  const bool voice = engine::Prefs::GetInt("model", 1) <= 0;  // the stored choice of voice mode
  for (std::size_t i = 0; i < countMarks.size(); ++i) {
    // Slot i stands for i + 1 players: with playerCount 2 only countMarks[1] shows.
    const bool chosen = !voice && static_cast<int>(i) + 1 == gameMananger->playerCount;
    if (countMarks[i]) countMarks[i]->SetActive(chosen);
  }
  if (voiceMark) voiceMark->SetActive(voice);
  for (std::size_t i = 0; i < padLights.size(); ++i) {
    if (padLights[i]) padLights[i]->SetActive(engine::Gamepads::IsConnected(static_cast<int>(i)));
  }
}
