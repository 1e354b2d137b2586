/*
 * Turns each block into a level and stores the larger of it and the decayed previous level. The
 * load and store are separate steps, so one thread at a time may feed.
 */
#include "engine/audio/sdl/voice/level_detector.h"

#include <algorithm>
#include <cmath>

namespace engine {

float LevelDetector::BlockLevel(const float* samples, std::size_t count) {
  if (count == 0) return 0;
  double sum = 0;
  for (std::size_t i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  double rms = std::sqrt(sum / static_cast<double>(count));
  // Silence has no finite logarithm.
  if (rms <= 0) return 0;
  double decibels = 20 * std::log10(rms);
  // An rms of 0.1 is -20 dB, a third of the way to the floor, so the level is about 0.67.
  return static_cast<float>(std::clamp(1 - decibels / kFloorDecibels, 0.0, 1.0));
}

void LevelDetector::Feed(const float* samples, std::size_t count, int rate) {
  if (count == 0 || rate <= 0) return;
  float block = BlockLevel(samples, count);
  // The fall follows the block's length in time: 441 samples at 44100 Hz with a rate of 2.5 lower
  // it by 0.025.
  float fallen = level() - fallPerSecond_ * static_cast<float>(count) / static_cast<float>(rate);
  level_.store(std::max(block, std::max(0.0f, fallen)), std::memory_order_relaxed);
}

}  // namespace engine
