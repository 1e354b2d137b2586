/*
 * Plays the real main scene with the autopilot on and checks that it keeps the birds alive, starts
 * the game and leaves off when told. The long runs step whole frames through the engine at a fixed
 * rate, and one plain test asks Autopilot::Assess directly without a scene.
 */
#include "game/autopilot.h"

#include <string>
#include <tuple>

#include "engine/ui/text.h"
#include "main_scene_fixture.h"

namespace game_test {
namespace {

// Players, seed, frames a second.
class AutopilotRun : public MainSceneTest,
                     public ::testing::WithParamInterface<std::tuple<int, int, int>> {};

TEST_P(AutopilotRun, KeepsEveryBirdAliveThroughFiftyPairs) {
  const auto [players, seed, fps] = GetParam();
  // The player count and the autopilot flag are set before Load, so the scene finds them in place.
  // Seeding comes after it, so that any random draws while loading cannot shift the run's
  // sequence.
  engine::Prefs::SetInt("model", players);
  engine::LaunchConfig::Current().autopilot = true;
  Load();
  engine::Random::Seed(static_cast<std::uint64_t>(seed));
  gm().PlayBtnClick();
  // The sum below runs left to right in integers: 50 * 3 / 2 is 75, plus 4 is 79 s, or 4740 frames
  // at 60 a second. Writing 3 / 2 first would cut it to 1.
  const int pairs = 50;
  // The first pair reaches the birds within 4 s; then one every 1.5 s.
  const int frames = (4 + pairs * 3 / 2) * fps;
  for (int i = 0; i < frames; ++i) engine_->Frame(1.0 / fps);
  for (int i = 0; i < players; ++i) EXPECT_FALSE(bird(i).isDie) << "bird " << i;
  EXPECT_TRUE(gm().isGameStart);
  // Every bird adds to the one score, so 50 pairs with four birds need at least 200.
  EXPECT_GE(std::stoi(gm().scoreText->text), pairs * players);
}

// The last two runs keep four players but change the frame rate to 30 and 144, since the autopilot
// can act only once a frame.
INSTANTIATE_TEST_SUITE_P(Seeds, AutopilotRun,
                         ::testing::Values(std::tuple{1, 11, 60}, std::tuple{1, 12, 60},
                                           std::tuple{2, 13, 60}, std::tuple{2, 14, 60},
                                           std::tuple{3, 15, 60}, std::tuple{3, 16, 60},
                                           std::tuple{4, 17, 60}, std::tuple{4, 18, 60},
                                           std::tuple{4, 19, 60}, std::tuple{4, 20, 30},
                                           std::tuple{4, 21, 144}));

TEST_F(MainSceneTest, AutopilotMakesTheFirstTapAndOnlyTapsWhileOn) {
  Load();
  gm().PlayBtnClick();
  Seconds(1);
  EXPECT_FALSE(gm().isGameStart);  // off: nobody taps
  engine::LaunchConfig::Current().autopilot = true;
  Frames(3);
  EXPECT_TRUE(gm().isGameStart);
  // The flag is switched in mid-game without loading again, so it has to take effect on the
  // running scene.
  engine::LaunchConfig::Current().autopilot = false;
  Seconds(3);
  EXPECT_FALSE(gm().isGameStart);  // the bird fell
}

// A bird about to sink below its gap must flap now; one rising in the middle of it must not.
TEST(AutopilotPlan, FlapsWhenWaitingWouldHitAndNotWhenItWouldNot) {
  const float gravity = -9.81f * 1.8f;
  const std::vector<Autopilot::Corridor> gap = {{-0.2f, 1.0f, -1.0f, 1.0f}};
  const Autopilot::Flight falling{-0.75f, -6, gravity, 6, -3.5f};
  const Autopilot::Flight rising{-0.5f, 4, gravity, 6, -3.5f};
  Autopilot::Need fall = Autopilot::Assess(falling, gap, 1.0f / 60, 0);
  EXPECT_EQ(fall.framesLeft, 0);
  EXPECT_TRUE(fall.flapSafe);
  Autopilot::Need rise = Autopilot::Assess(rising, gap, 1.0f / 60, 3);
  EXPECT_GT(rise.framesLeft, 0);
  // Not having to flap is not the same as being comfortable: this bird is neither forced nor at
  // ease.
  EXPECT_FALSE(rise.mustFlap);
  EXPECT_FALSE(rise.comfortable);
}

}  // namespace
}  // namespace game_test
