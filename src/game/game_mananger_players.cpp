// The player-count choices of the game controller and the stored choice "model".
#include <algorithm>

#include "engine/prefs/prefs_store.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"

namespace {

constexpr const char* kModelKey = "model";

}  // namespace

void GameMananger::LoadModel() {
  const int model = engine::Prefs::GetInt(kModelKey, 1);
  if (model <= 0) {
    VoiceModel();
  } else {
    ChangePlayerCount(model);
  }
}

// The choices belong to the menu: from Play until the game ends (the menu's fade-out included)
// they would re-choose the birds of a game under way, so they are ignored.
bool GameMananger::ChoiceIgnored() const { return isGameReady; }

void GameMananger::ChangePlayerCount(int count) {
  if (ChoiceIgnored()) return;
  // A count beyond the bird list (a stored choice from elsewhere) plays every bird there is.
  playerCount = std::clamp(count, 1, std::max(1, static_cast<int>(birds.size())));
  if (engine::Prefs::GetInt(kModelKey, 0) != playerCount)
    engine::Prefs::SetInt(kModelKey, playerCount);
  UpdatePlayerCountUI();
}

void GameMananger::UpdatePlayerCount() {
  if (ChoiceIgnored()) return;
  playerCount = 1;
  ChangePlayerCount(1);
}

void GameMananger::VoiceModel() {
  if (ChoiceIgnored()) return;
  if (engine::Prefs::GetInt(kModelKey, 0) != 0) engine::Prefs::SetInt(kModelKey, 0);
  playerCount = 1;
  UpdatePlayerCountUI();
  if (!birds.empty()) microBird = birds[0];
}

void GameMananger::UpdatePlayerCountUI() {
  for (std::size_t i = 0; i < birds.size(); ++i) {
    birds[i]->ChangeState(static_cast<int>(i) < playerCount, false);
  }
}
