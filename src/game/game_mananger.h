#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class BackgroundScroller;
class BirdFly;
class SetPanel;
class ZhuZiController;

// The controller of the main play scene: the menu, the ready screen, the running game, the game
// over and the continue; taps into flaps, one vertical screen strip per bird in play; the best
// score and the chosen player count in the preferences store.
class GameMananger : public engine::Component {
 public:
  static inline GameMananger* instance = nullptr;

  bool isDebug = false;
  ZhuZiController* zhuZiController = nullptr;
  BackgroundScroller* backgroundScroller = nullptr;
  BackgroundScroller* groundScroller = nullptr;
  SetPanel* setPanel = nullptr;  // the settings panel, when the scene has one
  engine::GameObject* mainPanel = nullptr;
  engine::GameObject* tut = nullptr;
  engine::GameObject* score = nullptr;
  engine::GameObject* overPanel = nullptr;
  engine::GameObject* rankPanel = nullptr;
  engine::Text* nowScoreText = nullptr;
  engine::Text* bestScoreText = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Text* infomationText = nullptr;
  engine::GameObject* NewScore = nullptr;
  engine::Image* Medal = nullptr;
  std::vector<engine::Sprite> medals;
  bool isGameReady = false;
  bool isGameStart = false;
  BirdFly* microBird = nullptr;
  std::vector<BirdFly*> birds;
  int playerCount = 3;
  int ctrlWidth = 0;
  float delayTime = 90;
  int maxAdCount = 100;
  int playAdCount = 0;
  float lastTime = 0;
  std::string todayPlayAdCount;
  float nextAdCd = 0;
  bool isOpenSound = false;
  engine::Color alphaColor;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  void PlayBtnClick();
  void InitGame();
  void ReStart();
  void Setting();
  void ChangePlayerCount(int count);
  void UpdatePlayerCount();
  void VoiceModel();
  void GameOver();
  void GoonGame();
  void StopMove();
  bool IsAllDie() const;
  int LiveCount() const;
  void GetScore();

  // The rewarded-ad quota and the reload timer.
  void ReLoadAdCount();    // the key of today's local date; playAdCount re-read
  int LoadPlayAdCount();   // the count under the key as last computed, 0 when absent
  void SavePlayAdCount(int count);
  // Replaces the countdown with one of DELAYTIME seconds, at most the field delayTime, before
  // the next load; at the day's cap shows the cap message instead.
  void TryLoadAd(float delayTime);
  // The close of a rewarded video: continues the game (store build) or counts it and
  // paces the next load.
  void OnAdFinish(bool isReward);
  void PlayVideoAd();      // a ready video, else nothing
  void PlayAutoVideoAd();  // a ready auto-loaded video, else nothing
  int PlayAdCount() const { return playAdCount; }
  void PlayAdCount(int count) { playAdCount = count; }

 private:
  void LoadModel();
  bool ChoiceIgnored() const;
  void UpdatePlayerCountUI();
  void InitAd();
  engine::Task LoadRewardAdDelay(float time);
  void FirstTap();
  void TapStrip(float pointerX);
  void StartScrollers();
  void StopScrollers();
  void ShowBestScore(int score);

  long long readyFrame_ = -1;  // the frame in which Play was pressed
};
