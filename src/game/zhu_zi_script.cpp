/*
 * Moves one pillar pair across the field and reports hits on birds. The canMove flag gates both
 * the motion and the trigger, and once it is cleared the controller may send the pair in again.
 */
#include "game/zhu_zi_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider2d.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"

void ZhuZiScript::FixedUpdate() {
  if (!canMove) return;
  transform().Translate({-speed, 0, 0});
  // With the defaults, the way from 5 to -5 at 0.05 a step takes about 200 physics steps.
  if (transform().localPosition().x < -distance) canMove = false;
}

void ZhuZiScript::RandomHeight() {
  position = {distance, engine::Random::Range(kMinHeight, kMaxHeight)};
  transform().SetLocalPosition({position.x, position.y, 0});
}

void ZhuZiScript::Reset() {
  position.x = distance * kParkFactor;
  transform().SetLocalPosition({position.x, position.y, 0});
  canMove = false;
}

void ZhuZiScript::OnTriggerEnter2D(engine::Collider2D& other) {
  GameMananger* gm = GameMananger::instance;
  if (!canMove || !gm) return;
  if (gm->isDebug) engine::Log::Info(other.gameObject().name + "撞到柱子了");
  if (auto* bird = other.gameObject().GetComponent<BirdFly>()) bird->DieByZhuzi();
  if (gm->IsAllDie()) {
    gm->GameOver();
    canMove = false;
  }
}
