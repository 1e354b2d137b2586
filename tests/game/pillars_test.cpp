/*
 * Checks how pillar pairs are spawned, frozen, reused and stopped in the loaded main scene, and
 * how they end a game or score a point. Some tests let frames and the autopilot bring on the
 * spawner's ticks; others call the spawner or a pair's trigger handler directly, so no timing or
 * physics is involved. They all read the spawner's list, whose order decides which idle pair
 * returns first, and the canMove flag that tells a travelling pair from an idle one.
 */
#include <string>
#include <vector>

#include "engine/audio/headless_audio_backend.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/text.h"
#include "game/zhu_zi_controller.h"
#include "game/zhu_zi_script.h"
#include "main_scene_fixture.h"

namespace game_test {
namespace {

// The helpers reach the spawner and birds through gm(), so they may be used only after Load() has
// set the instance.
class PillarsTest : public MainSceneTest {
 protected:
  ZhuZiController& spawner() { return *gm().zhuZiController; }
  std::vector<ZhuZiScript*>& pool() { return spawner().zhuZiList; }
  float localX(int i) {
    return pool().at(static_cast<std::size_t>(i))->transform().localPosition().x;
  }
  engine::Collider2D& collider(int i) {
    return *bird(i).gameObject().GetComponent<engine::BoxCollider2D>();
  }
  int moving() {
    int count = 0;
    for (ZhuZiScript* pair : pool()) count += pair->canMove ? 1 : 0;
    return count;
  }
  // Runs until one more pair moves than before; the frames that took (at most a tick).
  int UntilOneMoreMoves() {
    const int before = moving();
    int frames = 0;
    // The cap turns a spawner that never ticks into a failed expectation instead of a hang. A pair
    // that stops meanwhile lowers the count, which also ends the loop and fails the check.
    while (moving() == before && frames < 200) {
      Frames(1);
      ++frames;
    }
    EXPECT_EQ(moving(), before + 1);
    return frames;
  }
};

TEST_F(PillarsTest, NoPairBeforeTheFirstTapThenOnePerTick) {
  Load();
  gm().PlayBtnClick();
  // This is 192 frames, over twice the 92 allowed for a tick below, so a spawner already running
  // would have added a pair by now.
  Seconds(3.2);
  EXPECT_TRUE(pool().empty());
  engine::LaunchConfig::Current().autopilot = true;  // its first tap, then it keeps the bird up
  EXPECT_LE(UntilOneMoreMoves(), 92);
  ASSERT_EQ(pool().size(), 1u);
  EXPECT_TRUE(pool()[0]->canMove);
  const float y = pool()[0]->transform().localPosition().y;
  EXPECT_GE(y, ZhuZiScript::kMinHeight);
  EXPECT_LE(y, ZhuZiScript::kMaxHeight);
}

TEST_F(PillarsTest, AfterAContinueFrozenPairsAreHarmlessAndReturnOnePerTickInListOrder) {
  engine::LaunchConfig::Current().autopilot = true;  // keeps the bird alive meanwhile
  Load();
  gm().PlayBtnClick();
  while (pool().size() < 3) Frames(1);
  engine::LaunchConfig::Current().autopilot = false;
  gm().GameOver();
  // Taken after the game over, when the pairs stand still, so any later drift of a pair not yet
  // reused shows up.
  std::vector<float> frozen;
  for (std::size_t i = 0; i < pool().size(); ++i) frozen.push_back(localX(static_cast<int>(i)));

  // A bird touching a frozen pair stays alive.
  pool()[1]->OnTriggerEnter2D(*bird(0).gameObject().GetComponent<engine::BoxCollider2D>());
  gm().GoonGame();
  Frames(2);
  Tap(10);  // goes on
  engine::LaunchConfig::Current().autopilot = true;
  EXPECT_FALSE(bird(0).isDie);
  EXPECT_TRUE(gm().isGameStart);

  // With three pairs, the first tick may move only pair 0 while 1 and 2 keep their frozen x; the
  // second adds pair 1, the third pair 2. The size check proves they were reused, not created.
  for (std::size_t reused = 0; reused < pool().size(); ++reused) {
    EXPECT_LE(UntilOneMoreMoves(), 92);
    for (std::size_t i = 0; i < pool().size(); ++i) {
      if (i <= reused) {
        EXPECT_TRUE(pool()[i]->canMove) << reused << " " << i;
      } else {
        EXPECT_FALSE(pool()[i]->canMove) << reused << " " << i;
        EXPECT_FLOAT_EQ(localX(static_cast<int>(i)), frozen[i]) << reused << " " << i;
      }
    }
    EXPECT_EQ(pool().size(), 3u);
  }
  EXPECT_FALSE(bird(0).isDie);
}

TEST_F(PillarsTest, APillarDeathEndsTheGameOnlyWhenNoOtherBirdInPlayLives) {
  engine::Prefs::SetInt("model", 2);
  Load();
  StartGame();
  spawner().SpawnOneZhuZi();
  // The reference outlives any growth of the list, which holds pointers.
  ZhuZiScript& pair = *pool().at(0);
  ASSERT_TRUE(pair.canMove);
  pair.OnTriggerEnter2D(collider(0));
  EXPECT_TRUE(bird(0).isDie);
  Frames(5);
  EXPECT_TRUE(gm().isGameStart) << "the second bird plays on";
  EXPECT_TRUE(pair.canMove);
  EXPECT_FALSE(gm().overPanel->activeSelf());
  pair.OnTriggerEnter2D(collider(1));
  EXPECT_FALSE(gm().isGameStart);
  EXPECT_FALSE(pair.canMove);
}

TEST_F(PillarsTest, PassingAPairPlaysThePointSound) {
  engine::HeadlessAudioBackend sounds;
  engine::AudioBackend::SetCurrent(&sounds);
  engine::LaunchConfig::Current().autopilot = true;
  Load();
  gm().PlayBtnClick();
  for (int frame = 0; frame < 1200 && gm().scoreText->text == "0"; ++frame) Frames(1);
  ASSERT_EQ(gm().scoreText->text, "1");
  std::vector<std::string> oneShots;
  for (const auto& played : sounds.played()) {
    if (played.oneShot) oneShots.push_back(played.clip);
  }
  // Comparing the whole list also rejects a repeated point sound or any other one-shot.
  EXPECT_EQ(oneShots, std::vector<std::string>{"point"});
  // The backend is a local of this test, while TearDown destroys the engine only after the body
  // returns, so the pointer is cleared first.
  engine::AudioBackend::SetCurrent(nullptr);
}

TEST_F(PillarsTest, SmallPoolGrowsEvenWithAnIdlePairAndAPassedPairStops) {
  Load();
  spawner().SpawnOneZhuZi();
  pool()[0]->canMove = false;
  spawner().SpawnOneZhuZi();
  spawner().SpawnOneZhuZi();
  EXPECT_EQ(pool().size(), 3u);  // fewer than three: always a new pair
  pool()[0]->canMove = true;
  spawner().StopMove();
  pool()[2]->canMove = true;
  // Just 0.01 short of -5, so a few frames of travel carry the pair past the edge where it stops.
  pool()[2]->transform().SetLocalPosition({-4.99f, 0, 0});
  spawner().SpawnOneZhuZi();
  EXPECT_EQ(pool().size(), 3u);  // the first idle pair of the list came back instead
  EXPECT_FLOAT_EQ(localX(0), 5);
  EXPECT_TRUE(pool()[0]->canMove);
  Frames(3);
  EXPECT_FALSE(pool()[2]->canMove);
  // The pair rests wherever the crossing frame left it, a little beyond -5, so the later check
  // compares with this value.
  const float stopped = localX(2);
  EXPECT_LT(stopped, -5);
  Frames(10);
  EXPECT_FLOAT_EQ(localX(2), stopped);
  spawner().ReleaseZhuZi();
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(localX(i), 50) << i;
}

}  // namespace
}  // namespace game_test
