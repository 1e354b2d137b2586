/*
 * Keeps the classic level's score and clones its obstacles on a repeating timer that Start sets
 * up. The score is static and outlives the component, so Start clears it for each new level.
 */
#include "classic/game_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/ui/text_mesh.h"

void GameManager::Score(std::int32_t value) {
  score = value;
  if (scoreLabel) scoreLabel->text = std::to_string(score);
}

void GameManager::Start() {
  // Sets the field without the setter, so the label's text isn't touched here.
  score = 0;
  InvokeRepeating([this] { CreateObjects(); }, kFirstSpawn, kSpawnPeriod);
}

void GameManager::CreateObjects() {
  if (!objects) return;
  // A new height for each set, between -2 and 2.1.
  const float y = engine::Random::Range(kMinHeight, kMaxHeight);
  engine::GameObject& set = gameObject().scene().Instantiate(*objects);
  set.transform().SetPosition({kSpawnX, y, 0});
  set.transform().SetRotation(0);
}
