#pragma once
#include <atomic>
#include <cstddef>

namespace engine {

// Follows how loud a microphone is, as a level in [0, 1]: the root mean square of each block of
// samples on a decibel scale (-60 dB and below is 0, full scale is 1). A louder block raises the
// level at once; after it the level falls back at a steady rate, so a word is one sound.
// Feed may run on the capture thread while level() is read on another.
class LevelDetector {
 public:
  static constexpr float kFloorDecibels = -60;
  explicit LevelDetector(float fallPerSecond = 2.5f) : fallPerSecond_(fallPerSecond) {}

  void Feed(const float* samples, std::size_t count, int rate);
  float level() const { return level_.load(std::memory_order_relaxed); }

  // The level of one block of samples by itself.
  static float BlockLevel(const float* samples, std::size_t count);

 private:
  float fallPerSecond_;
  std::atomic<float> level_{0};
};

}  // namespace engine
