/*
 * Checks the loudness scale of single blocks and the way the level moves over time, using
 * generated sine waves and silence. BlockLevel is tested without an object, while Feed is called
 * repeatedly on one detector, whose level carries over from block to block.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/sdl/voice/level_detector.h"

using engine::LevelDetector;

namespace {

constexpr int kRate = 16000;

std::vector<float> Sine(float amplitude, double seconds) {
  std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = amplitude * static_cast<float>(std::sin(i * 0.2));
  return s;
}

}  // namespace

TEST(LevelDetector, BlockLevelIsTheLoudnessOnADecibelScale) {
  struct Case {
    float rms;
    float level;
  } cases[] = {
      {0, 0},            // silence
      {0.0005f, 0},      // below -60 dB
      {0.0316228f, 0.5f},  // -30 dB
      {0.1f, 0.6667f},   // -20 dB
      {1, 1},            // full scale
  };
  for (const Case& c : cases) {
    // The RMS of a sine is its amplitude divided by the square root of 2, so this factor gives the
    // wanted loudness. The level is 1 + dB / 60, so -20 dB gives 0.6667.
    std::vector<float> s = Sine(c.rms * std::sqrt(2.0f), 0.1);
    EXPECT_NEAR(LevelDetector::BlockLevel(s.data(), s.size()), c.level, 0.01f) << c.rms;
  }
  EXPECT_EQ(LevelDetector::BlockLevel(nullptr, 0), 0);
}

TEST(LevelDetector, RisesAtOnceAndFallsBackSteadily) {
  LevelDetector detector(2.0f);  // level units a second
  std::vector<float> loud = Sine(1.0f, 0.032), quiet(512, 0.0f);
  detector.Feed(loud.data(), loud.size(), kRate);
  float peak = detector.level();
  EXPECT_GT(peak, 0.9f);
  detector.Feed(quiet.data(), quiet.size(), kRate);  // 32 ms of silence
  // 512 samples at 16000 a second last 0.032 s, so the level falls by 0.064.
  EXPECT_NEAR(detector.level(), peak - 2.0f * 0.032f, 1e-3);
  // Thirty blocks could lower it by 1.92, more than the whole range, so it has to stop at 0.
  for (int i = 0; i < 30; ++i) detector.Feed(quiet.data(), quiet.size(), kRate);  // ~1 s
  EXPECT_EQ(detector.level(), 0);
  detector.Feed(quiet.data(), 0, kRate);  // an empty block changes nothing
  EXPECT_EQ(detector.level(), 0);
}
