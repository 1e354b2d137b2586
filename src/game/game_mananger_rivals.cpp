// Couch rivals and replays: each bird's own points, the winner, a quick rematch, every game
// recorded and the best one kept under "bestReplay" and played back exactly.
#include <algorithm>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/bird_fly.h"
#include "game/game_mananger.h"
#include "game/game_pause.h"
#include "game/zhu_zi_controller.h"
#include "ui/tools.h"

namespace {

// Key in the preferences store for the text that Encode makes of the best game; EndOfRecordedGame
// writes it, Replay and ShowReplayButton read it.
constexpr const char* kBestReplayKey = "bestReplay";
constexpr float kReferenceWidth = 540;

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void GameMananger::Again() {
  InitGame();
  PlayBtnClick();
}

void GameMananger::Replay() {
  std::string problem;
  // A missing or damaged text is refused whole by Decode and only logged, so no replay is
  // requested.
  const std::string text = engine::Prefs::GetString(kBestReplayKey, "");
  if (std::optional<GameRecording> best = GameRecording::Decode(text, problem)) {
    PlayRecording(std::move(*best));
  } else {
    engine::Log::Error("bestReplay: " + problem);
  }
}

// Only stores the request; StartPendingReplay takes it up later. A second call before then
// replaces the first.
void GameMananger::PlayRecording(GameRecording recording) { pendingReplay_ = std::move(recording); }

// In Update, where a first tap comes: the field as a fresh game has it, then the recorded first
// tap with the random draws, the physics step and the pillar clock where they stood.
void GameMananger::StartPendingReplay() {
  // A moved-from optional still holds a value, so the reset below is what marks the request as
  // used.
  GameRecording recording = std::move(*pendingReplay_);
  pendingReplay_.reset();
  InitGame();
  replaying = true;
  // The choice is saved before playerCount is overwritten. The count is set directly because
  // ChangePlayerCount would store the recording's count under "model" as the players' own.
  playersBeforeReplay_ = playerCount;
  playerCount = std::clamp(recording.players, 1, std::max(1, static_cast<int>(birds.size())));
  UpdatePlayerCountUI();
  PlayBtnClick();
  SetActive(replayMark, true);
  SetActive(ContinueButton, false);
  FirstTap();
  // Spawners and lanes pair up by index, so both sides must list the lanes in the same order; a
  // surplus on either side is left alone.
  for (std::size_t i = 0; i < spawners_.size() && i < recording.lanes.size(); ++i) {
    spawners_[i]->RestartClock(recording.lanes[i].secondsToSpawn);
    spawners_[i]->PlaceMovers(recording.lanes[i].movers);
  }
  // Comes last for two reasons: the lanes must be read before the recording is moved away, and
  // Begin restores the random state, so draws made by the steps above cannot shift the recorded
  // sequence.
  playback_.Begin(std::move(recording), [this](const GameRecording::Event&) { GoonGame(); });
}

// Receives the flaps and voice lifts; continues go through the callback given to Begin instead. A
// flap for a bird the scene does not have is dropped.
void GameMananger::ApplyReplayed(const GameRecording::Event& event) {
  if (!isGameStart) return;
  if (event.kind == GameRecording::Event::Kind::VoiceUp) {
    if (microBird) microBird->Up();
  } else if (event.bird < static_cast<int>(birds.size())) {
    birds[static_cast<std::size_t>(event.bird)]->Fly();
  }
}

void GameMananger::VoiceUp() {
  // During a replay the live microphone is ignored, since the recorded lifts arrive through
  // ApplyReplayed.
  if (!isGameStart || replaying || !microBird || (pause && pause->paused())) return;
  recorder_.VoiceUp();
  microBird->Up();
}

void GameMananger::CountPoint(const BirdFly& bird) {
  if (!isGameStart) return;
  // Scores and birds share their index. playerScores holds one entry per bird in play, so a bird
  // beyond that count gains nothing.
  for (std::size_t i = 0; i < playerScores.size() && i < birds.size(); ++i) {
    if (birds[i] == &bird) ++playerScores[i];
  }
  ShowPlayerScores();
}

void GameMananger::ResetPlayerScores() {
  // The size set here is what ShowPlayerScores and ShowWinner later read as the number of rivals.
  playerScores.assign(static_cast<std::size_t>(std::max(0, playerCount)), 0);
  ShowPlayerScores();
}

// Rivals see their own points at the top of their strips; one player has the big score alone.
void GameMananger::ShowPlayerScores() {
  const bool rivals = playerScores.size() > 1;
  // The inner max keeps the division defined while there are no scores yet.
  const float strip = kReferenceWidth / static_cast<float>(std::max<std::size_t>(1, playerScores.size()));
  for (std::size_t i = 0; i < playerScoreTexts.size(); ++i) {
    engine::Text* label = playerScoreTexts[i];
    if (!label) continue;
    const bool shown = rivals && i < playerScores.size();
    label->gameObject().SetActive(shown);
    if (!shown) continue;
    label->text = "P" + std::to_string(i + 1) + " " + std::to_string(playerScores[i]);
    if (auto* rect = label->gameObject().GetComponent<engine::UiRect>()) {
      // Centre of the strip, measured from the middle of the reference width: with three birds a
      // strip is 180 wide and the labels sit at -180, 0 and 180.
      rect->position.x = -kReferenceWidth / 2 + strip * (static_cast<float>(i) + 0.5f);
    }
  }
}

void GameMananger::ShowWinner() {
  if (!WinnerText) return;
  const bool rivals = playerScores.size() > 1;
  WinnerText->gameObject().SetActive(rivals);
  if (!rivals) return;
  // At least two scores exist here, so top can be dereferenced. Scores 4, 7, 2 give "P2 wins"; 4,
  // 7, 7 hold the highest twice and give a draw.
  const auto top = std::max_element(playerScores.begin(), playerScores.end());
  const bool draw = std::count(playerScores.begin(), playerScores.end(), *top) > 1;
  WinnerText->text = draw ? "平局 Draw"
                          : "P" + std::to_string(top - playerScores.begin() + 1) + " wins";
}

void GameMananger::EndOfRecordedGame(int score, bool newBest) {
  if (!recorder_.active()) return;
  // Take leaves the recorder active and the result is copied, so more play can still be added to
  // the recording without changing this copy.
  lastRecording_ = recorder_.Take(score, playerScores);
  if (newBest) engine::Prefs::SetString(kBestReplayKey, lastRecording_->Encode());
}

// While a recording is active each call takes a fresh snapshot, with the total score read back
// from the score label. The pointer leads into lastRecording_, whose content the next snapshot
// overwrites.
const GameRecording* GameMananger::LastRecording() {
  if (recorder_.active()) {
    int score = 0;
    if (scoreText) score = std::atoi(scoreText->text.c_str());
    lastRecording_ = recorder_.Take(score, playerScores);
  }
  return lastRecording_ ? &*lastRecording_ : nullptr;
}

void GameMananger::ShowReplayButton() {
  SetActive(ReplayButton, !engine::Prefs::GetString(kBestReplayKey, "").empty());
}
