// Voice play in the main scene, with the microphone replaced by a level detector that hears
// synthesised sound: silence lets the voice bird fall, a loud burst makes it rise.
#include <cmath>
#include <vector>

#include "engine/audio/sdl/voice/level_detector.h"
#include "game/main_scene_fixture.h"
#include "game/sprite_getter.h"
#include "game/voice_input.h"

namespace {

constexpr int kRate = 16000;

// What a microphone would pass on: one frame's worth of samples at a time.
class HeardVoice : public VoiceLevelSource {
 public:
  void Listen(bool on) override { listening = on; }
  float level() override { return detector.level(); }
  void Hear(float amplitude, double seconds) {
    std::vector<float> block(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < block.size(); ++i) {
      block[i] = amplitude * static_cast<float>(std::sin(2 * 3.14159265 * 300 * (heard_ + i) / kRate));
    }
    heard_ += block.size();
    detector.Feed(block.data(), block.size(), kRate);
  }

  engine::LevelDetector detector;
  bool listening = false;

 private:
  std::size_t heard_ = 0;
};

class VoicePlayTest : public game_test::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    VoiceInput::SetSource(&voice);
    Load();
    Frames(1);
  }
  void TearDown() override {
    MainSceneTest::TearDown();
    VoiceInput::SetSource(nullptr);
  }
  // Frames of real time while the microphone hears AMPLITUDE; the voice bird's heights.
  std::vector<float> Listen(float amplitude, double seconds) {
    std::vector<float> heights;
    for (double t = 0; t < seconds - 1e-9; t += game_test::kFrame) {
      voice.Hear(amplitude, game_test::kFrame);
      Frames(1);
      heights.push_back(bird(0).transform().position().y);
    }
    return heights;
  }

  HeardVoice voice;
};

}  // namespace

TEST_F(VoicePlayTest, SilenceLetsTheBirdFallALoudBurstMakesItRise) {
  gm().VoiceModel();
  engine::GameObject* indicator = scene().FindIncludingInactive("VoiceUI");
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(voice.listening);  // only from the play button on
  EXPECT_FALSE(indicator->activeSelf());
  StartGame();
  EXPECT_TRUE(voice.listening);
  EXPECT_TRUE(indicator->activeSelf()) << "the indicator shows while voice play listens";

  std::vector<float> quiet = Listen(0, 0.7);  // the first tap's flap, then the fall
  EXPECT_LT(velocity(0).y, 0);
  EXPECT_LT(quiet.back(), quiet[quiet.size() - 10]);
  for (std::size_t i = 20; i < quiet.size(); ++i) EXPECT_LE(quiet[i], quiet[i - 1]) << "frame " << i;

  float before = quiet.back();
  std::vector<float> burst = Listen(0.5f, 0.1);
  EXPECT_GT(velocity(0).y, 0);
  std::vector<float> after = Listen(0, 0.2);
  EXPECT_GT(after.back(), before + 0.3f);
  EXPECT_FALSE(bird(0).isDie);

  EXPECT_TRUE(indicator->GetComponent<SpriteGetter>()->isAnim) << "the voice was shown";

  gm().GameOver();
  Frames(1);
  EXPECT_FALSE(voice.listening);
  EXPECT_FALSE(indicator->activeSelf());
}

TEST_F(VoicePlayTest, OutsideVoiceModeTheMicrophoneIsNotHeard) {
  gm().ChangePlayerCount(1);
  StartGame();
  EXPECT_FALSE(voice.listening);
  Listen(0, 0.7);
  Listen(0.5f, 0.1);
  EXPECT_LT(velocity(0).y, 0);  // still falling: no flap from the sound
}
