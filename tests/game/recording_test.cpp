// The text of a game's recording: what it holds comes back from it, byte for byte through the
// preferences store, and text that is no recording, or would take too long to play back, is
// refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/prefs/prefs_store.h"
#include "game/game_recording.h"

namespace {

GameRecording Sample() {
  GameRecording r;
  r.random = {18446744073709551557ull, 4242};
  r.players = 3;
  r.fixedAccumulator = 0.013333333333333337;
  r.lanes = {{0.4666666666666668, {}}, {0.1, {{-1.25f, 0.5f, 1}, {3.0e-5f, -2.0f, 0}}}};
  r.score = 12;
  r.playerScores = {5, 0, 7};
  for (int i = 0; i < 3600 * 60; ++i) r.AddStep(1.0 / 60);  // an hour at 60 frames a second
  r.AddStep(0);
  r.AddStep(1.0 / 60);
  for (std::uint32_t frame = 1; frame < 3600 * 60; frame += 29) {
    r.events.push_back({frame, GameRecording::Event::Kind::Flap, static_cast<int>(frame % 3), 0});
  }
  r.events.push_back({3600 * 60, GameRecording::Event::Kind::Continue, 0, 9000});
  r.events.push_back({3600 * 60 + 1, GameRecording::Event::Kind::VoiceUp, 0, 0});
  return r;
}

TEST(GameRecordingTest, AnHourOfPlayComesBackWholeAndTheStoreKeepsItByteForByte) {
  const GameRecording sample = Sample();
  const std::string text = sample.Encode();
  EXPECT_LT(text.size(), 64u * 1024) << "an hour of taps stays small";
  std::string problem;
  std::optional<GameRecording> back = GameRecording::Decode(text, problem);
  ASSERT_TRUE(back) << problem;
  EXPECT_EQ(*back, sample);
  EXPECT_EQ(back->frames(), 3600u * 60 + 2);

  const std::string file = testing::TempDir() + "recording_prefs.json";
  std::remove(file.c_str());
  engine::Prefs::Open(file);
  engine::Prefs::SetString("bestReplay", text);
  ASSERT_TRUE(engine::Prefs::Save());
  engine::Prefs::DeleteAll();
  engine::Prefs::Open(file);
  EXPECT_EQ(engine::Prefs::GetString("bestReplay"), text);
  std::filesystem::remove(file);
}

TEST(GameRecordingTest, TextThatIsNoRecordingIsRefused) {
  const std::string good = Sample().Encode();
  std::string lastField = good.substr(0, good.rfind(' '));
  for (const std::string& bad : {
           std::string(),
           std::string("hbr1"),
           "hbr2" + good.substr(4),
           good + " extra",
           lastField + " 1x0",                  // an event of no kind
           lastField + " 5f3",                  // a bird beyond the players
           lastField + " 99999999999f0",        // an event past the frames
           std::string("hbr1 1 0 0 0000000000000000 - 0 - - -"),  // no player
           std::string("hbr1 1 0 1 7ff8000000000000 - 0 0 - -"),  // no number
           std::string("hbr1 1 0 1 0000000000000000 - 0 0 3ff0000000000000*0 -"),  // no frames
           std::string("hbr1 1 0 2 0000000000000000 - 0 0 - -"),  // a score short
       }) {
    std::string problem;
    EXPECT_FALSE(GameRecording::Decode(bad, problem)) << bad.substr(0, 80);
    EXPECT_FALSE(problem.empty());
  }
}

// Each restore of the random draws starts from the seed, so a recording may ask only so many
// draws all told: a hostile one would hold a playback for ages (2^64 draws at its first tap).
TEST(GameRecordingTest, TheDrawsAPlaybackRestoresAreBoundedAllTold) {
  const std::uint64_t most = GameRecording::kMaxRewinds;
  auto text = [](std::uint64_t start, const std::string& events) {
    return "hbr1 7 " + std::to_string(start) + " 1 0000000000000000 - 0 0 3f91111111111111*100 " + events;
  };
  const std::string half = std::to_string(most / 2);
  struct Case {
    std::string text;
    bool kept;
  } cases[] = {
      {text(most, "-"), true},
      {text(most + 1, "-"), false},
      {text(0, "10c" + half + ",20c" + half), true},
      {text(1, "10c" + half + ",20c" + half), false},
      {text(most, "10f0,20c1"), false},
      {text(0, "10c18446744073709551615"), false},
      {text(most / 2, "10c18446744073709551615,20c" + half), false},  // no wrapping round
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(GameRecording::Decode(c.text, problem).has_value(), c.kept) << c.text;
  }
}

}  // namespace
