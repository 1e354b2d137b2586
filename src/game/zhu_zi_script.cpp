/*
 * Drives a pair by its body's velocity and kills birds that enter it. canMove gates both the
 * motion and the harm. RandomHeight only places the pair, so a caller reusing one sets canMove
 * itself, while Reset parks and stops it.
 */
#include "game/zhu_zi_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body_pose.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"

void ZhuZiScript::Awake() {
  body_ = gameObject().GetComponent<engine::Rigidbody2D>();
  boxes_.clear();  // a copy's are its own
  for (const auto& component : gameObject().components()) {
    if (auto* box = dynamic_cast<const engine::BoxCollider2D*>(component.get())) boxes_.push_back(box);
  }
  if (!body_) engine::Log::Error(gameObject().name + ": a pillar pair needs a kinematic Rigidbody2D");
}

// The step about to run moves the pair by speed; it stops once that takes it past -distance.
void ZhuZiScript::FixedUpdate() {
  if (!body_) return;
  if (!canMove) {
    body_->SetVelocity({});
    return;
  }
  // speed is per step, velocity per second: 0.05 with a 0.02 s step gives 2.5.
  const float perSecond = speed / engine::Time::fixedDeltaTime();
  body_->SetVelocity(engine::RotateBy({-perSecond, 0}, transform().rotation()));
  // Looks one step ahead: at x -4.96, -4.96 - 0.05 is below -5, so the velocity just set carries
  // the pair through one last step.
  if (transform().localPosition().x - speed < -distance) canMove = false;
}

void ZhuZiScript::RandomHeight() {
  position = {distance, engine::Random::Range(kMinHeight, kMaxHeight)};
  transform().SetLocalPosition({position.x, position.y, 0});
}

void ZhuZiScript::Reset() {
  // With distance 5 the pair waits at x 50, its last height kept.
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
