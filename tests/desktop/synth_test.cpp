/*
 * Checks the synthesised sounds against the lengths, loudness and quiet ends that their clips
 * promise, then checks the WAV encoder byte by byte. The sound tests walk the catalogue's own name
 * list, so a sound added there is covered once the expected list includes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/sdl/synth/sound_catalogue.h"

using namespace engine::synth;

TEST(Synth, EverySoundIsAsLongAsItsClipAndStartsAndEndsQuietly) {
  // The order counts too, not just the set of names.
  ASSERT_EQ(SoundNames(), (std::vector<std::string>{"die", "hint", "point", "swoosh", "swing", "jump"}));
  for (const std::string& name : SoundNames()) {
    SCOPED_TRACE(name);
    std::optional<engine::AudioClip> clip = Clip(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, name);
    std::vector<float> s = *Synthesize(name);
    // At 44100 samples a second, a clip of 0.5 s must have 22050.
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::lround(clip->length * kSampleRate)));
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    // Every sound is scaled to the same peak, leaving headroom below full scale.
    EXPECT_NEAR(peak, 0.8f, 1e-4);
    EXPECT_LT(std::abs(s.front()), 0.01f);  // no click at either end
    EXPECT_LT(std::abs(s.back()), 0.01f);
  }
  EXPECT_FALSE(Clip("boom"));
  EXPECT_FALSE(Synthesize("boom"));
}

TEST(Synth, SoundsDifferFromEachOther) {
  std::vector<std::vector<float>> all;
  for (const std::string& name : SoundNames()) all.push_back(*Synthesize(name));
  for (std::size_t a = 0; a < all.size(); ++a) {
    // Stopping below a compares each pair once and no sound with itself.
    for (std::size_t b = 0; b < a; ++b) {
      std::size_t n = std::min(all[a].size(), all[b].size());
      double diff = 0;
      for (std::size_t i = 0; i < n; ++i) diff += std::abs(all[a][i] - all[b][i]);
      // The mean difference per sample over the shorter sound's length, so a mere difference in
      // length does not count.
      EXPECT_GT(diff / n, 0.02) << SoundNames()[a] << " vs " << SoundNames()[b];
    }
  }
}

TEST(Synth, WavFileHoldsTheSamplesAs16BitMono) {
  std::vector<float> samples = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f};
  std::vector<std::uint8_t> wav = EncodeWav(samples, 8000);
  // A 44-byte header and five samples of two bytes make 54.
  ASSERT_EQ(wav.size(), 44u + 2 * samples.size());
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  auto u32 = [&](std::size_t at) {
    // The top byte is widened to unsigned first, as shifting it by 24 could overflow an int.
    return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | static_cast<std::uint32_t>(wav[at + 3]) << 24;
  };
  auto s16 = [&](std::size_t i) { return static_cast<std::int16_t>(wav[44 + 2 * i] | wav[45 + 2 * i] << 8); };
  // The RIFF size leaves out its own first eight bytes: 54 - 8 = 46.
  EXPECT_EQ(u32(4), wav.size() - 8);
  EXPECT_EQ(u32(24), 8000u);
  EXPECT_EQ(u32(40), 2 * samples.size());
  EXPECT_EQ(s16(0), 0);
  EXPECT_EQ(s16(1), 32767);
  EXPECT_EQ(s16(2), -32767);
  // Full scale is 32767, so 0.5 gives 16383.5, rounded up.
  EXPECT_EQ(s16(3), 16384);
  EXPECT_EQ(s16(4), 32767);  // beyond full scale: clipped
}
