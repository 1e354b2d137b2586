/*
 * Plays clips for numbered sources through the mixer backend and counts the channels each source
 * holds. The fixture opens a fresh mixer for each test, and counts are taken straight after the
 * calls, while the clips still run.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/audio/sdl/mixer_backend.h"
#include "engine/core/log.h"

using engine::MixerBackend;

namespace {

// The mixer on SDL's dummy sound driver: it plays in real time into nothing.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when audio is opened, so it must be set before Open; the 1 replaces
    // an inherited value.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string problem;
    ASSERT_TRUE(mixer.Open(problem)) << problem;
  }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  MixerBackend mixer;
};

}  // namespace

TEST_F(MixerTest, MainSoundRestartsOneShotsOverlapStopEndsBoth) {
  mixer.PlayClip(7, {"die", 0.5f}, 1, false);
  mixer.PlayClip(7, {"die", 0.5f}, 1, false);  // restarts on the same channel
  EXPECT_EQ(mixer.PlayingChannels(7), 1);
  for (int i = 0; i < 3; ++i) mixer.PlayClip(7, {"point", 0.4f}, 0.5f, true);
  // One channel for the restarted main sound plus three for the overlapping one-shots.
  EXPECT_EQ(mixer.PlayingChannels(7), 4);
  mixer.PlayClip(8, {"swoosh", 0.32f}, 1, false);
  mixer.StopSource(7);
  EXPECT_EQ(mixer.PlayingChannels(7), 0);
  EXPECT_EQ(mixer.PlayingChannels(8), 1);
}

TEST_F(MixerTest, ManyOneShotsTakeMoreChannels) {
  // Forty is well beyond the eight channels SDL_mixer starts with.
  for (int i = 0; i < 40; ++i) mixer.PlayClip(3, {"die", 0.5f}, 1, true);
  EXPECT_EQ(mixer.PlayingChannels(3), 40);
}

TEST_F(MixerTest, MasterVolumeIsTheMixersAndUnknownClipsAreReportedOnce) {
  mixer.SetMasterVolume(0.5f);
  // Passing -1 reads the volume without changing it.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  mixer.SetMasterVolume(3);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);

  std::vector<std::string> lines;
  // The listener refers to the local lines, so it is removed before they go.
  int id = engine::Log::AddListener([&](const std::string& line) { lines.push_back(line); });
  mixer.PlayClip(1, {"boom", 1}, 1, false);
  mixer.PlayClip(1, {"boom", 1}, 1, true);
  engine::Log::RemoveListener(id);
  EXPECT_EQ(lines, std::vector<std::string>{"error: no sound named boom"});
  EXPECT_EQ(mixer.PlayingChannels(1), 0);
}
