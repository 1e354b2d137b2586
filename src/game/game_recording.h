#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/zhu_zi_controller.h"

// One game of the main scene as it was played, from its first tap to its end: what the
// simulation stood on at the first tap, every frame's game step, and every flap and continue
// with its frame. Played back with the same steps and events, the game comes out the same.
struct GameRecording {
  struct Event {
    enum class Kind : char { Flap = 'f', VoiceUp = 'u', Continue = 'c' };
    std::uint32_t frame = 0;  // frames after the first tap
    Kind kind = Kind::Flap;
    int bird = 0;               // the bird flapped (Flap), else 0
    std::uint64_t draws = 0;    // Continue: the random draws taken by then
    bool operator==(const Event&) const = default;
  };
  // A run of frames with the same game step.
  struct StepRun {
    double step = 0;
    std::uint32_t frames = 0;
    bool operator==(const StepRun&) const = default;
  };

  // A spawner at the first tap: its clock's phase and its pieces under way.
  struct Lane {
    double secondsToSpawn = 0;
    std::vector<ZhuZiController::Mover> movers;
    bool operator==(const Lane&) const = default;
  };

  engine::Random::Position random;  // at the first tap
  int players = 1;
  double fixedAccumulator = 0;      // game seconds toward the next physics step, at the first tap
  std::vector<Lane> lanes;          // the scene's spawners in scene order
  int score = 0;
  std::vector<int> playerScores;
  std::vector<StepRun> steps;       // frames 1, 2, ... after the first tap
  std::vector<Event> events;        // in order of frame

  std::uint32_t frames() const;     // frames after the first tap that the recording covers
  void AddStep(double step);
  bool operator==(const GameRecording&) const = default;

  // The random draws a playback may take, all told, to reach the positions it restores (the
  // first tap's and each continue's): about a second's work. A game takes about one a second.
  static constexpr std::uint64_t kMaxRewinds = std::uint64_t{1} << 28;

  // A compact line of text (an hour at a steady frame rate is a few kilobytes of taps).
  std::string Encode() const;
  // Nothing, with the PROBLEM, for text that is no recording or asks more than kMaxRewinds.
  static std::optional<GameRecording> Decode(const std::string& text, std::string& problem);
};
