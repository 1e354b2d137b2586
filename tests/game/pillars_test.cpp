#include <vector>

#include "engine/physics/box_collider2d.h"
#include "game/zhu_zi_controller.h"
#include "game/zhu_zi_script.h"
#include "main_scene_fixture.h"

namespace game_test {
namespace {

class PillarsTest : public MainSceneTest {
 protected:
  ZhuZiController& spawner() { return *gm().zhuZiController; }
  std::vector<ZhuZiScript*>& pool() { return spawner().zhuZiList; }
  float localX(int i) {
    return pool().at(static_cast<std::size_t>(i))->transform().localPosition().x;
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
  std::vector<float> frozen;
  for (std::size_t i = 0; i < pool().size(); ++i) frozen.push_back(localX(static_cast<int>(i)));

  // A bird touching a frozen pair stays alive.
  pool()[1]->OnTriggerEnter2D(*bird(0).gameObject().GetComponent<engine::BoxCollider2D>());
  gm().GoonGame();
  engine::LaunchConfig::Current().autopilot = true;
  EXPECT_FALSE(bird(0).isDie);
  EXPECT_TRUE(gm().isGameStart);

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
  pool()[2]->transform().SetLocalPosition({-4.99f, 0, 0});
  spawner().SpawnOneZhuZi();
  EXPECT_EQ(pool().size(), 3u);  // the first idle pair of the list came back instead
  EXPECT_FLOAT_EQ(localX(0), 5);
  EXPECT_TRUE(pool()[0]->canMove);
  Frames(3);
  EXPECT_FALSE(pool()[2]->canMove);
  const float stopped = localX(2);
  EXPECT_LT(stopped, -5);
  Frames(10);
  EXPECT_FLOAT_EQ(localX(2), stopped);
  spawner().ReleaseZhuZi();
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(localX(i), 50) << i;
}

}  // namespace
}  // namespace game_test
