#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/game_recording.h"

// Plays a recording back: from its first tap on, every frame takes the recorded game step, and
// the recorded flaps and continues come due in their frames. Main thread.
class GamePlayback {
 public:
  using Apply = std::function<void(const GameRecording::Event&)>;

  GamePlayback() = default;
  GamePlayback(const GamePlayback&) = delete;
  ~GamePlayback() { End(); }

  // In the frame of the first tap: the frames that follow take the recording's steps.
  // CONTINUES run as their frames begin (where an ad's close comes), FLAPS from Update.
  void Begin(GameRecording recording, Apply continues);
  void End();
  bool active() const { return active_; }
  // True once every recorded frame has been played.
  bool finished() const { return frame_ >= recording_.frames(); }
  const GameRecording& recording() const { return recording_; }

  // The recorded flaps and voice lifts of this frame, in order; call once a frame from Update.
  void ApplyFlaps(const Apply& apply);

 private:
  std::optional<double> NextStep();
  void ApplyContinues();

  GameRecording recording_;
  Apply continues_;
  std::uint32_t frame_ = 0;      // frames played since the first tap
  std::size_t run_ = 0;          // the step run being played
  std::uint32_t runFrames_ = 0;  // frames of it played
  std::size_t nextEvent_ = 0;
  int hook_ = 0;
  bool active_ = false;
};
