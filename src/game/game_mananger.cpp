#include "game/game_mananger.h"

#include <algorithm>
#include <charconv>

#include "ads/sdk_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/letterbox.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/background_scroller.h"
#include "game/bird_fly.h"
#include "game/game_pause.h"
#include "game/zhu_zi_controller.h"
#include "ui/set_panel.h"
#include "ui/tools.h"

namespace {

// The running score lives only as the text of its label.
int ParseScore(const engine::Text* label) {
  int value = 0;
  if (!label) return value;
  const std::string& text = label->text;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

template <class T>
T* FindOn(engine::Scene& scene, const char* name) {
  engine::GameObject* object = scene.Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void GameMananger::Awake() { instance = this; }

void GameMananger::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameMananger::Start() {
  if (isDebug) {
    delayTime = 9;
    maxAdCount = 3;
  }
  engine::Scene& scene = gameObject().scene();
  zhuZiController = FindOn<ZhuZiController>(scene, "ZhuZiController");
  backgroundScroller = FindOn<BackgroundScroller>(scene, "Background");
  engine::GameObject* ground = scene.Find("Ground");
  groundScroller = ground ? ground->GetComponentInChildren<BackgroundScroller>() : nullptr;
  for (engine::GameObject* object : scene.objects()) {
    if (auto* spawner = object->GetComponent<ZhuZiController>()) spawners_.push_back(spawner);
  }
  StartScrollers();
  LoadModel();
  InitAd();
  ShowReplayButton();
  if (startupReplay) {
    PlayRecording(std::move(*startupReplay));
    startupReplay.reset();
  }
}

// Every pointer that went down in this frame flaps the bird of its own strip, so players
// tapping together, or one holding a finger down, never take each other's flaps. Presses of the
// frame that pressed Play came before it and do not start the game. The strips follow the
// viewport when the window changes shape. While the game is paused the presses are the pause's:
// the one that goes on flaps no bird.
void GameMananger::Update() {
  recorder_.CatchUp();
  if (pendingReplay_) StartPendingReplay();
  if (replaying) {  // the recording flaps; the players watch
    playback_.ApplyFlaps([this](const GameRecording::Event& e) { ApplyReplayed(e); });
    if (playback_.finished() && !isGameStart) playback_.End();
    return;
  }
  if (!isGameReady) return;
  ctrlWidth = StripWidth();
  if (engine::Time::frameCount() == readyFrame_) return;
  if (pause && pause->TakesPresses()) return;
  for (const engine::PointerPress& press : engine::Input::pointerDowns()) {
    if (isGameStart) {
      TapStrip(press.position.x);
    } else {
      FirstTap();  // every bird in play flaps: the other presses of this frame add nothing
      return;
    }
  }
}

// A tap in a bar beside the viewport counts for the strip next to it.
void GameMananger::TapStrip(float pointerX) {
  if (birds.empty()) return;
  const engine::Rect view = engine::Letterbox::Area();
  const float inView = std::clamp(pointerX - view.x, 0.0f, std::max(0.0f, view.width - 1));
  const int strip = ctrlWidth > 0 ? static_cast<int>(inView) / ctrlWidth : 0;
  const int index = std::min(strip, static_cast<int>(birds.size()) - 1);
  recorder_.Flap(index);
  birds[static_cast<std::size_t>(index)]->Fly();
}

void GameMananger::FirstTap() {
  Tools::Ins().HideUI(tut);
  for (int i = 0; i < playerCount; ++i) {
    birds[static_cast<std::size_t>(i)]->Fly();
    birds[static_cast<std::size_t>(i)]->ChangeState(true, true);
  }
  isGameStart = true;
  if (zhuZiController) zhuZiController->StartMove();
  if (!replaying) recorder_.Begin(playerCount, spawners_);
}

void GameMananger::PlayBtnClick() {
  if (isGameReady) return;
  Tools::Ins().HideUI(mainPanel);
  Tools::Ins().ShowUI(tut);
  Tools::Ins().ShowUI(score);
  if (zhuZiController) zhuZiController->StopMove();
  for (std::size_t i = 0; i < birds.size(); ++i) {
    birds[i]->ChangeState(static_cast<int>(i) < playerCount, false);
  }
  isGameReady = true;
  readyFrame_ = engine::Time::frameCount();
  ctrlWidth = StripWidth();
  ResetPlayerScores();
  if (replaying) return;  // a replay touches no ad
  if (SdkManager::Instance && SdkManager::Instance->isTapTap) {
    SdkManager::Instance->LoadAutoRewardAd();
  }
}

void GameMananger::InitGame() {
  StartScrollers();
  Tools::Ins().ShowUI(mainPanel);
  Tools::Ins().HideUI(tut);
  Tools::Ins().HideUI(score);
  Tools::Ins().HideUI(overPanel);
  isGameReady = false;
  isGameStart = false;
  recorder_.End();
  playback_.End();
  if (replaying) playerCount = playersBeforeReplay_;
  replaying = false;
  SetActive(replayMark, false);
  SetActive(ContinueButton, true);
  ShowReplayButton();
  if (zhuZiController) zhuZiController->ReleaseZhuZi();
  // A restart brings every bird back to the rest of a fresh scene, whatever it was doing: a bird
  // still falling off a pillar would otherwise fall on in the menu and spoil the next game, and
  // the birds of the last game would play on with still wings and a pillar death's trigger.
  for (BirdFly* bird : birds) {
    bird->Rest();
    bird->Reset();
  }
  UpdatePlayerCountUI();
  if (scoreText) scoreText->text = std::to_string(0);
  ResetPlayerScores();
}

void GameMananger::ReStart() { InitGame(); }

void GameMananger::Setting() {
  if (SdkManager::Instance && SdkManager::Instance->isTapTap) {
    PlayAutoVideoAd();
  } else if (setPanel) {
    Tools::Ins().ShowUI(&setPanel->gameObject());
  }
}

void GameMananger::GameOver() {
  if (!isGameStart) return;
  isGameReady = false;
  isGameStart = false;
  if (pause) pause->End();  // a last step before a pause took hold may end the game
  StopMove();
  if (zhuZiController) zhuZiController->StopMove();
  StopScrollers();
  Tools::Ins().ShowUI(overPanel);
  const int now = ParseScore(scoreText);
  if (Medal) Medal->gameObject().SetActive(false);
  ShowWinner();
  if (replaying) {  // a replay keeps no score
    SetActive(NewScore, false);
  } else if (engine::Prefs::GetInt("bestScore", 0) < now) {
    engine::Prefs::SetInt("bestScore", now);
    EndOfRecordedGame(now, true);
    engine::Prefs::Save();
    SetActive(NewScore, true);
  } else {
    EndOfRecordedGame(now, false);
    SetActive(NewScore, false);
  }
  ShowBestScore(now);
}

void GameMananger::ShowBestScore(int now) {
  if (nowScoreText) nowScoreText->text = std::to_string(now);
  if (bestScoreText) bestScoreText->text = std::to_string(engine::Prefs::GetInt("bestScore", 0));
}

void GameMananger::StopMove() {
  for (int i = 0; i < playerCount; ++i) {
    BirdFly* bird = birds[static_cast<std::size_t>(i)];
    engine::Tweens::Kill(bird->tween);
    engine::Tweens::KillTarget(bird);
  }
}

void GameMananger::GoonGame() {
  recorder_.Continue();
  Tools::Ins().HideUI(overPanel);
  if (setPanel) Tools::Ins().HideUI(&setPanel->gameObject());
  for (int i = 0; i < playerCount; ++i) birds[static_cast<std::size_t>(i)]->Relive();
  StartScrollers();
  if (zhuZiController) zhuZiController->StartMove();
  isGameReady = true;
  isGameStart = true;
  // A continue that ran on at once would lose the birds before the player is ready; a replayed
  // one goes on as the recording does.
  if (pause && !replaying) pause->Hold();
}

bool GameMananger::IsAllDie() const { return LiveCount() == 0; }

int GameMananger::LiveCount() const {
  int live = 0;
  for (int i = 0; i < playerCount; ++i) {
    if (!birds[static_cast<std::size_t>(i)]->isDie) ++live;
  }
  return live;
}

int GameMananger::StripWidth() const {
  return static_cast<int>(engine::Letterbox::Area().width) / std::max(1, playerCount);
}

engine::Rect GameMananger::StripRect(int index) const {
  const engine::Rect view = engine::Letterbox::Area();
  const int width = StripWidth();
  return {view.x + static_cast<float>(index * width), view.y, static_cast<float>(width),
          view.height};
}

void GameMananger::GetScore() {
  if (!isGameStart || !scoreText) return;
  scoreText->text = std::to_string(ParseScore(scoreText) + 1);
}

void GameMananger::StartScrollers() {
  if (backgroundScroller) backgroundScroller->StartMove();
  if (groundScroller) groundScroller->StartMove();
}

void GameMananger::StopScrollers() {
  if (backgroundScroller) backgroundScroller->StopMove();
  if (groundScroller) groundScroller->StopMove();
}
