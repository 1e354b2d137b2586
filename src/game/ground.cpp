/*
 * Decides what happens to a bird that reaches the ground, whether its collider is solid or a
 * trigger after a pillar death. Both callbacks lead to Die, which asks the game controller how
 * many birds live and chooses between a slide and the end of the game.
 */
#include "game/ground.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "game/background_scroller.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"

void Ground::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.gameObject) Touched(*collision.gameObject, "collision");
}

void Ground::OnTriggerEnter2D(engine::Collider2D& other) { Touched(other.gameObject(), "trigger"); }

void Ground::Touched(engine::GameObject& other, const char* kind) {
  GameMananger* gm = GameMananger::instance;
  if (!gm) return;
  if (gm->isDebug) engine::Log::Info(other.name + "撞到地面了 " + kind);
  Die(other.transform());
}

void Ground::Die(engine::Transform& trans) {
  GameMananger* gm = GameMananger::instance;
  auto* bird = trans.gameObject().GetComponent<BirdFly>();
  if (!bird) return;
  if (!gm->IsAllDie()) {
    const int live = gm->LiveCount();
    // Asks whether another bird lives. With two alive, this one slides; with one alive, it slides
    // only if it was dead already, having hit a pillar.
    if (live > 1 || (live == 1 && bird->isDie)) {
      bird->DieByGround(SlideSpeed(), false);
      return;
    }
    bird->Die();
  }
  // Tested again because the call above may have killed the last bird.
  if (gm->IsAllDie()) {
    bird->Die();
    gm->GameOver();
  }
}

float Ground::SlideSpeed() const {
  auto* scroller = gameObject().GetComponentInChildren<BackgroundScroller>();
  return scroller ? scroller->scrollVelocity.x : 0;
}
