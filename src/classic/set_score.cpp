/*
 * Moves the classic score out of GameManager's static into the labels and the stored best.
 */
#include "classic/set_score.h"

#include <string>

#include "classic/game_manager.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text_mesh.h"

void SetScore::Start() {
  const int score = GameManager::score;
  if (scoreLabel) scoreLabel->text = "Score: " + std::to_string(score);
  // A tie writes nothing; the label below reads the store afterwards, so it shows a new best.
  if (score > 0 && engine::Prefs::GetInt(kBestKey, 0) < score) {
    engine::Prefs::SetInt(kBestKey, score);
    engine::Prefs::Save();
  }
  if (bestScoreLabel) {
    bestScoreLabel->text = "HighScore: " + std::to_string(engine::Prefs::GetInt(kBestKey, 0));
  }
  GameManager::score = 0;
}
