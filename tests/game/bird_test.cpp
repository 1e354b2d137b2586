/*
 * Checks how a bird dies, flaps and comes back to life, and how the height of a pillar death sets
 * its spin. The mapping from height to spin is tested as a plain table without a scene. The other
 * tests load the main scene, start a game and act on bird 0 directly. Log lines are captured from
 * before the load, because the number of turns also shows up there.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/tween/tweens.h"
#include "game/sprite_getter.h"
#include "main_scene_fixture.h"

namespace game_test {
namespace {

struct SpinCase {
  float localY;
  int count;
  float endAngle;
  float seconds;
};

class PillarSpin : public ::testing::TestWithParam<SpinCase> {};

TEST_P(PillarSpin, TurnsAndTimeFollowTheHeight) {
  const SpinCase c = GetParam();
  const BirdFly::Spin spin = BirdFly::PillarSpin(c.localY);
  EXPECT_EQ(spin.count, c.count);
  EXPECT_FLOAT_EQ(spin.endAngle, c.endAngle);
  EXPECT_FLOAT_EQ(spin.seconds, c.seconds);
}

// The heights sit on both sides of the limits: 2.99 gives one turn and 3.0 gives two, -1.99 gives
// one and -2.0 none. The end angle is -90 minus 360 per turn, so two turns end at -810, and each
// turn takes 0.6 s.
INSTANTIATE_TEST_SUITE_P(
    Heights, PillarSpin,
    ::testing::Values(SpinCase{6.99f, 2, -810, 1.2f}, SpinCase{3.0f, 2, -810, 1.2f},
                      SpinCase{2.99f, 1, -450, 0.6f}, SpinCase{-1.99f, 1, -450, 0.6f},
                      SpinCase{-2.0f, 0, -90, 0}, SpinCase{-8.99f, 0, -90, 0}));

class BirdTest : public MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    listener_ =
        engine::Log::AddListener([this](const std::string& line) { lines_.push_back(line); });
    Load();
    StartGame();
  }
  // The listener captures this fixture, so it goes first and hears nothing from the engine's
  // teardown.
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    MainSceneTest::TearDown();
  }
  // Reduces the rotation to a single turn, so a finished spin of -810 reads as -90.
  float imageAngle() { return engine::NormalizeAngle(bird(0).birdImg->rotation()); }
  bool trigger() { return bird(0).gameObject().GetComponent<engine::BoxCollider2D>()->isTrigger(); }
  // Holds the bird where it is, as the tilt starts tweens only while a game runs.
  void PlaceAt(float y) {
    gm().isGameStart = false;
    bird(0).transform().SetLocalPosition({-1.6f, y, 0});
    bird(0).rb2d->SetSimulated(false);
  }

  std::vector<std::string> lines_;
  int listener_ = 0;
};

TEST_F(BirdTest, HighPillarDeathSpinsTwiceInAboutOneAndAHalfSecondsAndOnlyOnce) {
  PlaceAt(3.5f);
  bird(0).DieByZhuzi();
  bird(0).DieByZhuzi();  // already dead: nothing more
  EXPECT_EQ(std::count(lines_.begin(), lines_.end(), "count = 2"), 1);
  EXPECT_TRUE(bird(0).isDie);
  EXPECT_TRUE(trigger());
  EXPECT_FALSE(bird(0).spriteGetter->isAnim);
  EXPECT_FALSE(bird(0).spriteGetter->enabled());
  // Halfway through the 1.2 s spin the image must not rest at its end angle yet; 0.65 s more makes
  // 1.25 s, just past the end.
  Seconds(0.6);
  EXPECT_GT(std::abs(imageAngle() + 90), 1);
  Seconds(0.65);
  EXPECT_FLOAT_EQ(imageAngle(), -90);
}

TEST_F(BirdTest, LowPillarDeathTurnsAtOnce) {
  PlaceAt(-2.5f);
  bird(0).DieByZhuzi();
  Frames(1);
  EXPECT_FLOAT_EQ(imageAngle(), -90);
  EXPECT_EQ(lines_.back(), "count = 0");
}

TEST_F(BirdTest, FlapsReplaceTheVelocityAndADeadBirdIgnoresThem) {
  Seconds(0.5);
  bird(0).Fly();
  EXPECT_EQ(velocity(0).y, 6);
  Seconds(0.2);
  bird(0).Fly();
  EXPECT_EQ(velocity(0).y, 6);
  bird(0).Die();
  // A velocity other than 6 makes a flap that got through visible.
  bird(0).rb2d->SetVelocity({0, -1});
  bird(0).Fly();
  EXPECT_EQ(velocity(0).y, -1);
}

TEST_F(BirdTest, ReliveDuringASlideStopsItAndFlapsFromTheStart) {
  Seconds(0.3);
  bird(0).DieByGround(0.4f, false);
  Seconds(0.5);
  ASSERT_LT(bird(0).transform().position().x, -1.7f);
  bird(0).SetLayer(3);
  bird(0).Relive();
  // Time for a slide that was still running to move the bird away from -1.6 again.
  Seconds(0.5);
  EXPECT_FLOAT_EQ(bird(0).transform().position().x, -1.6f);
  EXPECT_FALSE(bird(0).isDie);
  EXPECT_FALSE(trigger());
  EXPECT_TRUE(bird(0).rb2d->simulated());
  EXPECT_TRUE(bird(0).spriteGetter->isAnim);
  EXPECT_EQ(bird(0).birdImg->gameObject().layer, 3);
}

}  // namespace
}  // namespace game_test
