#include <optional>

#include "engine/physics/box_collider2d.h"
#include "engine/ui/text.h"
#include "game/sprite_getter.h"
#include "main_scene_fixture.h"

namespace game_test {
namespace {

using engine::Prefs;

struct ModelCase {
  std::optional<int> stored;
  int players;
  int storedAfter;
};

class StoredChoice : public MainSceneTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(StoredChoice, PicksThePlayersAndKeepsTheChoice) {
  const ModelCase c = GetParam();
  if (c.stored) Prefs::SetInt("model", *c.stored);
  Load();
  EXPECT_EQ(gm().playerCount, c.players);
  EXPECT_EQ(Prefs::GetInt("model", -99), c.storedAfter);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bird(i).gameObject().activeSelf(), i < c.players) << i;
    EXPECT_EQ(bird(i).isDie, i >= c.players) << i;
    EXPECT_FALSE(bird(i).rb2d->simulated()) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Model, StoredChoice,
                         ::testing::Values(ModelCase{std::nullopt, 1, 1},  // first launch
                                           ModelCase{0, 1, 0},             // voice mode
                                           ModelCase{-3, 1, 0},            // voice mode
                                           ModelCase{3, 3, 3},
                                           ModelCase{9, 4, 4}));  // beyond the slots: all of them

TEST_F(MainSceneTest, UnevenStripsGoToTheBirdOfTheStripOrTheLastOfTheList) {
  engine::Screen::SetSize(500, 960);
  Prefs::SetInt("model", 3);
  Load();
  StartGame();
  EXPECT_EQ(gm().ctrlWidth, 166);
  Frames(30);  // every bird falls now
  // x 498 is strip 3: the fourth slot, out of play, ignores the flap.
  Tap(498);
  for (int i = 0; i < 3; ++i) EXPECT_LT(velocity(i).y, 0) << i;
  gm().birds.pop_back();  // a list of three: the strip is clamped to its last bird
  Tap(499);
  EXPECT_LT(velocity(0).y, 0);
  EXPECT_LT(velocity(1).y, 0);
  EXPECT_GT(velocity(2).y, 5);
}

TEST_F(MainSceneTest, TapsBeforeThePlayButtonOrAfterTheEndDoNothing) {
  Load();
  Tap(100);
  EXPECT_FALSE(gm().isGameStart);
  EXPECT_FALSE(bird(0).rb2d->simulated());
  StartGame();
  ASSERT_TRUE(gm().isGameStart);
  gm().PlayBtnClick();  // a second press changes nothing
  EXPECT_TRUE(gm().isGameStart);
  gm().GameOver();
  Tap(100);
  EXPECT_FALSE(gm().isGameStart);
  EXPECT_FALSE(gm().isGameReady);
}

TEST_F(MainSceneTest, ScoreCountsOnlyWhileAGameRuns) {
  Load();
  gm().GetScore();
  EXPECT_EQ(gm().scoreText->text, "0");
  StartGame();
  gm().GetScore();
  gm().GetScore();
  EXPECT_EQ(gm().scoreText->text, "2");
  gm().GameOver();
  gm().GetScore();
  EXPECT_EQ(gm().scoreText->text, "2");
}

TEST_F(MainSceneTest, GameOverStoresABestOnlyWhenBeatenAndASecondCallChangesNothing) {
  Prefs::SetInt("bestScore", 2);
  Load();
  StartGame();
  gm().GetScore();
  gm().GetScore();
  gm().GameOver();
  EXPECT_FALSE(gm().NewScore->activeSelf());  // equal is no new best
  EXPECT_EQ(gm().nowScoreText->text, "2");
  EXPECT_EQ(gm().bestScoreText->text, "2");

  gm().InitGame();
  StartGame();
  for (int i = 0; i < 3; ++i) gm().GetScore();
  gm().GameOver();
  EXPECT_TRUE(gm().NewScore->activeSelf());
  EXPECT_EQ(Prefs::GetInt("bestScore"), 3);
  gm().scoreText->text = "9";
  gm().GameOver();  // the game has ended already
  EXPECT_EQ(Prefs::GetInt("bestScore"), 3);
  EXPECT_EQ(gm().nowScoreText->text, "3");
}

// Two birds in play: one dies in place, one on a pillar, and the game ends.
class LostGameTest : public MainSceneTest {
 protected:
  void LoseATwoBirdGame() {
    Prefs::SetInt("model", 2);
    Load();
    StartGame();
    bird(0).Die();
    bird(1).DieByZhuzi();
    gm().GameOver();
  }
};

TEST_F(LostGameTest, ContinueBringsBackOnlyTheBirdsInPlay) {
  LoseATwoBirdGame();
  gm().GoonGame();
  EXPECT_TRUE(gm().isGameStart);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(bird(i).isDie) << i;
    EXPECT_TRUE(bird(i).rb2d->simulated()) << i;
    EXPECT_EQ(velocity(i).y, 6) << i;
  }
  EXPECT_TRUE(bird(2).isDie);
  EXPECT_FALSE(bird(2).gameObject().activeSelf());
}

TEST_F(LostGameTest, RestartGivesTheBirdsTheirWingsAndASolidColliderBack) {
  LoseATwoBirdGame();
  gm().ChangePlayerCount(1);  // the second bird leaves play hidden, and comes back later
  gm().ReStart();
  gm().ChangePlayerCount(2);
  StartGame();
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(bird(i).spriteGetter->isAnim) << i;
    EXPECT_TRUE(bird(i).spriteGetter->enabled()) << i;
    EXPECT_FALSE(bird(i).gameObject().GetComponent<engine::BoxCollider2D>()->isTrigger()) << i;
  }
}

}  // namespace
}  // namespace game_test
