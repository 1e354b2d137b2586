#pragma once
#include <vector>

#include "game/game_recording.h"

// Records the game under way frame by frame: the caller says when it begins and what reaches
// the birds; the recorder keeps each frame's game step. Main thread.
class GameRecorder {
 public:
  // The first tap of a game, in its frame: PLAYERS in play and the scene's spawners.
  void Begin(int players, const std::vector<ZhuZiController*>& spawners);
  void End() { active_ = false; }
  bool active() const { return active_; }

  // What reached the birds in this frame.
  void Flap(int bird) { Add({.kind = GameRecording::Event::Kind::Flap, .bird = bird}); }
  void VoiceUp() { Add({.kind = GameRecording::Event::Kind::VoiceUp}); }
  void Continue();

  // Keeps the game step of every frame since the last call; called at least once a frame. The
  // frames of a pause, whose step is 0, are left out: nothing happens in them, and a replay of
  // the game goes on without the wait.
  void CatchUp();
  // The game so far, ending with this frame, with its scores.
  const GameRecording& Take(int score, const std::vector<int>& playerScores);

 private:
  void Add(GameRecording::Event event);

  GameRecording recording_;
  long long firstFrame_ = 0;
  long long lastFrame_ = 0;  // the last frame whose step is kept
  long long heldFrames_ = 0;  // frames of a pause, left out of the recording
  bool active_ = false;
};
