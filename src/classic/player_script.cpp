#include "classic/player_script.h"

#include "ads/mediation_ads.h"
#include "classic/game_manager.h"
#include "classic/simple_sdk_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/runtime/scene_manager.h"
#include "game/game_pause.h"

namespace {

// The facade's rewarded video controller, or nothing when the scene has no facade.
MediationAds* Ads() {
  SimpleSdkManager* manager = SimpleSdkManager::Instance;
  return manager ? manager->mediationAds : nullptr;
}

}  // namespace

// Built frozen: no step, spawn or contact before the first tap.
void PlayerScript::Awake() { engine::Time::SetTimeScale(0); }

void PlayerScript::Start() {
  dead = false;
  body_ = gameObject().GetComponent<engine::Rigidbody2D>();
  audio_ = gameObject().GetComponent<engine::AudioSource>();
  if (audio_ && !auClip.empty()) audio_->clip = auClip[0];
  resetPosition = transform().position();
}

// The manager's pointer would dangle once this player is gone. It is cleared only if it still
// points here, so another player set in the meantime stays.
void PlayerScript::OnDestroy() {
  if (SimpleSdkManager::Instance && SimpleSdkManager::Instance->player == this) {
    SimpleSdkManager::Instance->player = nullptr;
  }
}

void PlayerScript::Update() {
  if (pause && pause->TakesPresses()) return;
  if (!engine::Input::GetMouseButtonDown(0) || dead) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector2 screen = engine::Input::mousePosition();
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  if (engine::Physics2D::OverlapPoint({world.x, world.y}, ~(1 << kIgnoreRaycastLayer))) return;
  if (waiting_) StartLevel();
  Jump();
}

void PlayerScript::StartLevel() {
  waiting_ = false;
  engine::Time::SetTimeScale(1);
  if (readyHint) readyHint->SetActive(false);
}

void PlayerScript::Jump() {
  if (fire) fire->SetActive(true);
  if (audio_) audio_->Play();
  if (!body_) return;
  // Clearing the velocity first gives each jump the same lift, however fast the player was
  // falling.
  body_->SetVelocity({0, 0});
  body_->AddForce({0, kJumpForce});
}

void PlayerScript::OnTriggerEnter2D(engine::Collider2D& other) {
  if (dead) return;
  engine::GameObject& object = other.gameObject();
  if (object.tag == "Score") {
    if (auto* gm = gameObject().scene().FindComponent<GameManager>()) {
      gm->Score(GameManager::score + 1);
    }
    // Removing the gate keeps it from scoring a second time.
    gameObject().scene().Destroy(object);
  } else if (object.tag == "Finish") {
    ShowGameOver();
    dead = true;
  }
}

void PlayerScript::ShowGameOver() {
  if (pause) pause->End();  // a last step before a pause took hold may end the game
  engine::Time::SetTimeScale(0);
  if (gameover) gameover->SetActive(true);
  MediationAds* ads = Ads();
  if (ads && !ads->IsAutoVideoReady()) SimpleSdkManager::Instance->LoadAutoRewardAd();
}

void PlayerScript::BackToMain() {
  if (gameover) gameover->SetActive(false);
  engine::SceneManager::LoadScene("MainMenu");
}

// Without a ready video this does nothing, and the panel stays open.
void PlayerScript::PlayAd() {
  MediationAds* ads = Ads();
  if (ads && ads->IsAutoVideoReady()) ads->ShowAutoVideoAd();
}

void PlayerScript::PlayAdDelay() { StartTask(DelayExecuteWithParam(kContinueDelay)); }

engine::Task PlayerScript::DelayExecuteWithParam(float delay) {
  // Waits in real time because the time scale is 0 after a game over, and a wait in game time
  // would never end.
  co_await engine::WaitForSecondsRealtime{delay};
  PlayAdBack();
}

// The player comes back still and the level waits for a tap: a continue that ran on at once,
// with the speed of the crash, would be lost before the player is ready.
void PlayerScript::PlayAdBack() {
  if (gameover) gameover->SetActive(false);
  transform().SetPosition(resetPosition);
  if (body_) body_->SetVelocity({0, 0});
  dead = false;
  if (pause) {
    pause->Hold();
  } else {
    engine::Time::SetTimeScale(1);
  }
}
