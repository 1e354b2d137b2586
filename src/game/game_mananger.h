#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"
#include "engine/render/sprite.h"
#include "game/game_playback.h"
#include "game/game_recorder.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class BackgroundScroller;
class BirdFly;
class GamePause;
class SetPanel;
class ZhuZiController;

// The controller of the main play scene: the menu, the ready screen, the running game, the game
// over and the continue; taps into flaps, one vertical strip of the viewport (the area the game
// is drawn into, inside any bars) per bird in play; the best score and the chosen player count
// in the preferences store.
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
  GamePause* pause = nullptr;  // the pause of a running game, when the scene has one

  // Couch rivals and replays.
  engine::Text* WinnerText = nullptr;              // game-over panel: who won a game of rivals
  std::vector<engine::Text*> playerScoreTexts;     // per bird slot, at the top of its strip
  engine::GameObject* ReplayButton = nullptr;      // menu: shown while a best game is kept
  engine::GameObject* ContinueButton = nullptr;    // hidden while a replay plays
  engine::GameObject* replayMark = nullptr;        // says that the game on screen is a replay
  std::vector<int> playerScores;                   // this game's points of each bird in play
  bool replaying = false;                          // the game on screen is played back
  // Set before the scene starts: the game to play back at once (--replay).
  static inline std::optional<GameRecording> startupReplay;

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
  // Brings every bird in play back, held still behind the hint "tap to go on": the game goes on
  // at the player's first tap.
  void GoonGame();
  void StopMove();
  bool IsAllDie() const;
  int LiveCount() const;
  void GetScore();

  // The tap strips, from the viewport as it is now: strip INDEX in window pixels (whole-pixel
  // widths from the viewport's left; what the division leaves over lies right of the last).
  engine::Rect StripRect(int index) const;
  int StripWidth() const;

  void Again();                       // a new game with the same players, straight to ready
  void Replay();                      // plays back the kept best game
  // Plays RECORDING back from the next frame on; it changes no score, count or ad state.
  void PlayRecording(GameRecording recording);
  void CountPoint(const BirdFly& bird);  // a point of BIRD's own, while a game runs
  void VoiceUp();                     // the microphone lifts the voice bird
  // The last game played here (so far, when one is under way); nothing before the first.
  const GameRecording* LastRecording();

  // The rewarded-ad quota and the reload timer.
  void ReLoadAdCount();    // the key of today's local date; playAdCount re-read
  int LoadPlayAdCount();   // the count under the key as last computed, 0 when absent
  void SavePlayAdCount(int count);
  // Replaces the countdown with one of DELAYTIME seconds (at most the delay) before the next
  // load; at the day's cap shows the cap message instead.
  void TryLoadAd(float delayTime);
  // The countdown has run out and the day's cap was not reached: a rewarded video may load.
  // Until then no rewarded load starts, not even the store build's auto-loaded one.
  bool RewardLoadDue() const { return rewardLoadDue_; }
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
  void ResetPlayerScores();
  void ShowPlayerScores();
  void ShowWinner();
  void EndOfRecordedGame(int score, bool newBest);
  void StartPendingReplay();
  void ApplyReplayed(const GameRecording::Event& event);
  void ShowReplayButton();

  std::vector<ZhuZiController*> spawners_;  // every spawner of the scene, pillars and points
  long long readyFrame_ = -1;  // the frame in which Play was pressed
  bool rewardLoadDue_ = false;
  int playersBeforeReplay_ = 1;  // the players' own choice, back after a replay
  GameRecorder recorder_;
  GamePlayback playback_;
  std::optional<GameRecording> pendingReplay_;  // starts in the next Update
  std::optional<GameRecording> lastRecording_;
};
