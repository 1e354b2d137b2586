/*
 * Runs one bird from flap to death and back. While a game is started, Update turns the image after
 * the body's vertical speed, and Fly and Up replace that speed outright. The deaths share isDie,
 * which makes further flaps do nothing, and differ in whether physics or a tween moves the bird
 * afterwards. Relive clears a death and flaps at once, whereas Rest followed by Reset leaves isDie
 * and the simulation for ChangeState to set.
 */
#include "game/bird_fly.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tweens.h"
#include "game/game_mananger.h"
#include "game/sprite_getter.h"

namespace {

constexpr float kTiltSeconds = 0.3f;
constexpr float kFallY = -15;
constexpr float kSlideToX = -5;
constexpr float kSpinSecondsPerTurn = 0.6f;

void SetLayerBelow(engine::Transform& t, int layer) {
  t.gameObject().layer = layer;
  for (engine::Transform* child : t.children()) SetLayerBelow(*child, layer);
}

}  // namespace

// The cast drops the fraction before the integer division, so height picks whole turns in bands of
// four units. At localY 3.6: (3 + 5) / 4 = 2 turns, ending at -810 degrees after 1.2 s. At -2.5:
// (-2 + 5) / 4 = 0 turns, so -90 degrees in 0 s.
BirdFly::Spin BirdFly::PillarSpin(float localY) {
  const int count = (static_cast<int>(localY) + 5) / 4;
  return {count, -360.0f * static_cast<float>(count) - 90,
          static_cast<float>(count) * kSpinSecondsPerTurn};
}

void BirdFly::Awake() {
  engine::Vector3 p = transform().localPosition();
  resetPosition = {p.x, p.y};
}

void BirdFly::OnEnable() {
  FindSpriteGetter();
  if (spriteGetter) spriteGetter->StartAnim();
}

void BirdFly::OnDisable() {
  FindSpriteGetter();
  if (spriteGetter) spriteGetter->StopAnim();
}

void BirdFly::Start() {
  if (spriteGetter) spriteGetter->StartAnim();
  audioSources.clear();
  if (engine::Transform* audio = transform().Find("audio")) {
    audioSources = audio->gameObject().GetComponentsInChildren<engine::AudioSource>();
  }
  isDie = false;
}

// A stopped clock (a paused game) starts no tilt: its tweens could not run, and would pile up.
void BirdFly::Update() {
  if (!gameMananger || !gameMananger->isGameStart || !birdImg || !rb2d) return;
  if (engine::Time::timeScale() <= 0) return;
  // With chengdu 1, a flap at speed 6 aims for 6 degrees; each frame aims anew as the speed
  // changes.
  engine::Tweens::Rotate(*birdImg, rb2d->velocity().y * chengdu, kTiltSeconds);
}

void BirdFly::Fly() {
  if (isDie) return;
  if (rb2d) rb2d->SetVelocity(velocity);
  PlayAudio(AudioType::Swooshing);
}

void BirdFly::Up() {
  if (!isDie && rb2d) rb2d->SetVelocity(velocity);
}

void BirdFly::Die(float sleepTime) {
  isDie = true;
  // Physics is off, so the tween alone carries the bird down.
  SetSimulated(false);
  PlayAudio(AudioType::Die);
  engine::Tweens::MoveY(transform(), kFallY, sleepTime).OnComplete([this] {
    if (spriteGetter) spriteGetter->StopAnim();
  });
}

void BirdFly::Die() {
  PlayAudio(AudioType::Die);
  SetWings(false);
  isDie = true;
  SetSimulated(false);
  if (birdImg) engine::Tweens::KillTarget(birdImg);
}

void BirdFly::DieByGround(float speed, bool isLast) {
  Die();
  // A higher speed shortens the slide: 0.5 gives 5 / 5 = 1 s. The handle is kept so that StopMove,
  // Relive and Rest can end it.
  if (!isLast) tween = engine::Tweens::MoveX(transform(), kSlideToX, 5 / (speed * 10));
}

// The body stays simulated here, so gravity keeps pulling the bird down while the image spins; as
// a trigger, its collider no longer blocks it. The isDie check keeps a second hit from restarting
// the spin.
void BirdFly::DieByZhuzi() {
  if (isDie) return;
  isDie = true;
  SetWings(false);
  SetColliderTrigger(true);
  const Spin spin = PillarSpin(transform().localPosition().y);
  engine::Log::Info("count = " + std::to_string(spin.count));
  if (birdImg) {
    engine::Tweens::Rotate(*birdImg, spin.endAngle, spin.seconds, engine::RotateMode::Fast)
        .SetEase(engine::Ease::InOutQuart);
  }
  PlaySound({AudioType::Die, AudioType::Swing});
}

void BirdFly::Relive() {
  // Tweens end before Reset, or a running one could move the bird away from its start again.
  engine::Tweens::Kill(tween);
  engine::Tweens::KillTarget(&transform());
  if (birdImg) engine::Tweens::KillTarget(birdImg);
  Reset();
  // Must precede Fly, which ignores a dead bird.
  isDie = false;
  SetWings(true);
  SetSimulated(true);
  SetColliderTrigger(false);
  Fly();
}

void BirdFly::Reset() {
  transform().SetLocalPosition({resetPosition.x, resetPosition.y, 0});
  if (transform().childCount() > 0) transform().GetChild(0)->SetRotation(0);
}

void BirdFly::Rest() {
  engine::Tweens::Kill(tween);
  engine::Tweens::KillTarget(&transform());
  if (birdImg) engine::Tweens::KillTarget(birdImg);
  if (rb2d) rb2d->SetVelocity({0, 0});
  SetColliderTrigger(false);
  if (gameObject().activeInHierarchy()) {
    SetWings(true);
  } else if (spriteGetter) {
    // Only the component is switched on here; OnEnable starts the animation once the bird is
    // shown.
    spriteGetter->SetEnabled(true);
  }
}

void BirdFly::ChangeState(bool isShow, bool isSim) {
  gameObject().SetActive(isShow);
  // A hidden bird counts as dead, so flaps pass it by.
  isDie = !isShow;
  SetSimulated(isSim);
}

void BirdFly::SetLayer(int layer) { SetLayerBelow(transform(), layer); }

void BirdFly::StopMove() { engine::Tweens::Kill(tween); }

void BirdFly::PlayAudio(AudioType audioType) {
  if (!SoundOn()) return;
  StopAllTasks();
  if (engine::AudioSource* source = Source(audioType)) source->Play();
}

void BirdFly::PlayAudioOneShot(AudioType audioType) {
  if (!SoundOn()) return;
  if (engine::AudioSource* source = Source(audioType)) source->PlayOneShot(source->clip);
}

void BirdFly::PlaySound(std::initializer_list<AudioType>) {}

void BirdFly::FindSpriteGetter() {
  if (spriteGetter) return;
  if (engine::Transform* bird = transform().Find("bird")) {
    spriteGetter = bird->gameObject().GetComponent<SpriteGetter>();
  }
}

void BirdFly::SetWings(bool on) {
  if (!spriteGetter) return;
  if (on) {
    spriteGetter->SetEnabled(true);
    spriteGetter->StartAnim();
  } else {
    spriteGetter->StopAnim();
    spriteGetter->SetEnabled(false);
  }
}

void BirdFly::SetSimulated(bool on) {
  if (rb2d) rb2d->SetSimulated(on);
}

void BirdFly::SetColliderTrigger(bool trigger) {
  if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetTrigger(trigger);
}

bool BirdFly::SoundOn() const { return gameMananger && gameMananger->isOpenSound; }

engine::AudioSource* BirdFly::Source(AudioType audioType) const {
  const auto i = static_cast<std::size_t>(audioType);
  // The order of the sources under "audio" must match AudioType; a missing one yields null, and
  // the callers stay silent.
  return i < audioSources.size() ? audioSources[i] : nullptr;
}
