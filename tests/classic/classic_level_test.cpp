/*
 * Plays the classic level headless, frame by frame, with real taps and physics: jumping, scoring
 * at gates, the freeze at game over, the ways out of it, and the arrival of obstacle sets. Each
 * test starts just after the first tap, with the player at rest at its start position and the
 * flame and sounds cleared, so whatever shows up later comes from the test's own input. Game over
 * sets the time scale to 0, while the wait before a continue runs on real time, so the tests read
 * both clocks.
 */
#include <limits>
#include <set>

#include "classic/open_level.h"
#include "classic_fixture.h"
#include "engine/ui/text_mesh.h"

namespace classic_test {
namespace {

class ClassicLevel : public ClassicTest {
 protected:
  void SetUp() override {
    ClassicTest::SetUp();
    Load("Classic");
    StartLevel();
  }
  bool fireShown() { return Object("fire").activeSelf(); }
  engine::TextMesh& scoreLabel() { return *Object("scoreLabel").GetComponent<engine::TextMesh>(); }
  // Highest point the player reaches within SECONDS, above where it is now.
  float RiseWithin(double seconds) {
    // Measured from the height at the call, so the result is 0 if the player only falls. At 60
    // frames a second, 0.6 s is 36 samples.
    const float from = playerY();
    float top = from;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      Frames(1);
      top = std::max(top, playerY());
    }
    return top - from;
  }
  // Ends the game through a real contact, the way an obstacle does; the trigger is left in the
  // scene.
  void Freeze() {
    TriggerAtPlayer("Finish");
    Frames(2);
    ASSERT_TRUE(player().dead);
  }
};

TEST_F(ClassicLevel, TapOnAColliderDoesNotJumpAndATapElsewhereJumpsWithSoundAndFlame) {
  engine::GameObject& level = scene().Create("LevelButton");
  level.transform().SetPosition({0, 3, 0});
  level.AddComponent<engine::BoxCollider2D>().size = {2, 1};
  level.AddComponent<OpenLevel>().levelName = "Classic";
  // Gives the new button a frame in the scene before it is tapped.
  Frames(1);
  struct Case {
    const char* where;
    engine::Vector2 at;
    bool jumps;
  } cases[] = {
      {"sound toggle", ScreenOf(Object("SoundButton").transform().position()), false},
      {"open sky", ScreenOf({1.5f, 2, 0}), true},
      {"ground, a part of the world", ScreenOf(Object("Ground").transform().position()), true},
      {"level button", ScreenOf({0, 3, 0}), false},  // last: its release loads a level
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    audio.Clear();
    Object("fire").SetActive(false);
    // Starts each case falling, so an upward speed afterwards can only come from a jump.
    body().SetVelocity({0, -1});
    // Only the press is sent here. The release follows after the checks, so the jump has to come
    // from the press alone.
    engine::Input::Push({engine::InputEvent::Kind::PointerDown, 0, c.at});
    Frames(3);  // the tap, then the physics steps that take the jump
    EXPECT_EQ(fireShown(), c.jumps);
    EXPECT_EQ(Played("swing"), c.jumps ? 1 : 0);
    EXPECT_EQ(body().velocity().y > 0, c.jumps);
    engine::Input::Push({engine::InputEvent::Kind::PointerUp, 0, c.at});
    Frames(1);
  }
}

TEST_F(ClassicLevel, JumpAfterALongFallRisesAsFarAsOneFromRest) {
  // Makes the first jump start from rest, as the measure for the second.
  body().SetVelocity({0, 0});
  Tap(10, 500);
  const float fromRest = RiseWithin(0.6);
  ASSERT_GT(fromRest, 0.5f);
  Seconds(0.45);  // falling fast now
  // Makes sure that the second jump really starts from a fast fall.
  ASSERT_LT(body().velocity().y, -8);
  Tap(10, 500);
  // The jump must replace the falling speed. If it were added to it, a fall of more than 8 units a
  // second would eat up part of the rise.
  EXPECT_NEAR(RiseWithin(0.6), fromRest, 1e-3);
}

TEST_F(ClassicLevel, EachGateScoresOnceAndOnlyOnce) {
  TriggerAtPlayer("Score");
  Frames(2);
  // The gate is removed once it has scored, which is what keeps it from counting twice.
  EXPECT_FALSE(scene().FindIncludingInactive("ScoreProbe"));
  EXPECT_EQ(GameManager::score, 1);
  // The player leaves and comes back where the first gate was: nothing is left to count.
  const engine::Vector3 at = Object("Player").transform().position();
  // Two units are well clear of the 0.3 unit gate, so coming back would make a new contact if the
  // gate were still there.
  Object("Player").transform().SetPosition({at.x, at.y + 2, 0});
  Frames(2);
  Object("Player").transform().SetPosition(at);
  Frames(2);
  EXPECT_EQ(GameManager::score, 1);
  TriggerAtPlayer("Score");
  Frames(2);
  EXPECT_EQ(GameManager::score, 2);
  EXPECT_EQ(scoreLabel().text, "2");
}

TEST_F(ClassicLevel, FinishFreezesTheLevelAndIgnoresTapsAndContacts) {
  body().gravityScale = 0;  // it waits for the set in mid-air
  Seconds(1.5);             // the first set is under way
  ASSERT_EQ(Count("Obstacles"), 1);
  Freeze();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_TRUE(Object("gameover").activeSelf());
  const float setX = Object("Obstacles").transform().position().x, y = playerY();
  // Hidden so that a jump wrongly taken from the tap would show it again.
  Object("fire").SetActive(false);
  Tap(10, 500);
  engine::GameObject& gate = TriggerAtPlayer("Score");
  // Handed straight to the player, so the check does not depend on a physics step while the time
  // is stopped.
  player().OnTriggerEnter2D(*gate.GetComponent<engine::BoxCollider2D>());
  // Sets come two seconds apart in a running level, so 6 s would bring more of them if the
  // spawning went on.
  Seconds(6);
  EXPECT_FALSE(fireShown());
  EXPECT_EQ(Count("Obstacles"), 1);
  // Compared exactly, since nothing may move at all in a frozen level.
  EXPECT_EQ(Object("Obstacles").transform().position().x, setX);
  EXPECT_EQ(playerY(), y);
  EXPECT_EQ(GameManager::score, 0);
}

TEST_F(ClassicLevel, PlayAdDelayContinuesAfterOneRealSecondWithTheScoreKept) {
  const engine::Vector3 start = Object("Player").transform().position();
  // Half a second of falling takes the player off its start height, so the return to it can be
  // seen.
  Seconds(0.5);
  GameManager::score = 3;
  Freeze();
  player().PlayAdDelay();
  const double asked = engine::Time::realtimeSinceStartup();
  Seconds(0.9);
  EXPECT_TRUE(player().dead);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // At most 12 more frames, 0.2 s, so the player must be back by about 1.1 s after the call.
  for (int i = 0; i < 12 && player().dead; ++i) Frames(1);
  ASSERT_FALSE(player().dead);
  // The allowance is one and a half frames, 0.025 s, because the return can only fall on a frame.
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - asked, 1, 1.5 / 60);
  EXPECT_FALSE(Object("gameover").activeSelf());
  EXPECT_EQ(Object("Player").transform().position().y, start.y);
  EXPECT_EQ(GameManager::score, 3);
  // Back still, waiting for the player: the first tap goes on, the next jumps.
  EXPECT_TRUE(player().pause->paused());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Frames(1);  // the hint is drawn
  Tap(10, 500);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(fireShown());
  Tap(10, 500);
  EXPECT_TRUE(fireShown());
}

TEST_F(ClassicLevel, BackToMainLoadsTheMenuWithTheTimeStillStoppedUntilItsCameraRuns) {
  Freeze();
  player().BackToMain();
  // The panel is hidden at once, before the scene changes.
  EXPECT_FALSE(Object("gameover").activeSelf());
  Frames(1);  // the load comes at the end of this frame
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_EQ(engine::Time::timeScale(), 0);
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ClassicLevel, SetsEnterAtOneThreeAndFiveSecondsAtHeightsOverTheWholeRange) {
  Object("Player").SetActive(false);  // nothing ends the level
  struct Check {
    double at;
    // Each pair looks 0.05 s before and after a set is due. A frame is about 0.017 s, so
    // overshooting by one does not cross the due time.
    int sets;
  } checks[] = {{0.95, 0}, {1.05, 1}, {2.95, 1}, {3.05, 2}, {4.95, 2}, {5.05, 3}};
  for (const Check& c : checks) {
    while (engine::Time::time() < c.at) Frames(1);
    EXPECT_EQ(Count("Obstacles"), c.sets) << "at " << c.at;
  }
  engine::Time::SetTimeScale(0);
  Seconds(5);
  EXPECT_EQ(Count("Obstacles"), 3) << "none while frozen";
  engine::Time::SetTimeScale(1);
  // Serial numbers of the sets already measured. A set stays in the scene for many frames, and
  // each may count only once.
  std::set<long long> seen;
  // Starting values beyond any height, so the first set replaces both.
  float low = std::numeric_limits<float>::max(), high = -low;
  while (seen.size() < 300) {
    // Long steps of 0.2 s, since 300 sets at two seconds each make about 600 s of play: some 3000
    // frames instead of 36000.
    engine_->Frame(0.2);
    for (engine::GameObject* o : scene().objects()) {
      if (o->name != "Obstacles" || !seen.insert(o->serial()).second) continue;
      const engine::Vector3 p = o->transform().position();
      EXPECT_GE(p.y, GameManager::kMinHeight);
      EXPECT_LE(p.y, GameManager::kMaxHeight);
      low = std::min(low, p.y);
      high = std::max(high, p.y);
    }
  }
  // The range checks alone would pass if every set came at the same height; these two need heights
  // near both ends.
  EXPECT_LT(low, -1.9f);
  EXPECT_GT(high, 2.0f);
}

}  // namespace
}  // namespace classic_test
