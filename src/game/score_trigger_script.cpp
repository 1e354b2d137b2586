/*
 * Each entering collider calls GetScore on the game; only one whose object has a BirdFly is also
 * counted for that bird and heard.
 */
#include "game/score_trigger_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"

void ScoreTriggerScript::OnTriggerEnter2D(engine::Collider2D& other) {
  GameMananger* gm = GameMananger::instance;
  if (gm) gm->GetScore();
  if (auto* bird = other.gameObject().GetComponent<BirdFly>()) {
    if (gm) gm->CountPoint(*bird);
    bird->PlayAudioOneShot(BirdFly::AudioType::Point);
  }
}
