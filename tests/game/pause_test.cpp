// The pause of a running main-scene game: away, the pause button and key, a continue; what stands
// still while it holds, and the tap that goes on.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/core/main_thread.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/game_pause.h"
#include "main_scene_fixture.h"

namespace game_test {
namespace {

// Everything of the world that could move: each object's place, turn and sprite, and each
// quad's texture offset.
std::vector<std::string> World(engine::Scene& scene) {
  std::vector<std::string> poses;
  for (engine::GameObject* o : scene.objects()) {
    const engine::Vector3 p = o->transform().position();
    std::string pose = o->name + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
                       std::to_string(o->transform().rotation());
    if (auto* quad = o->GetComponent<engine::QuadRenderer>()) {
      pose += " " + std::to_string(quad->material.mainTextureOffset.x);
    }
    if (auto* sprite = o->GetComponent<engine::SpriteRenderer>()) pose += " " + sprite->sprite.name;
    poses.push_back(pose);
  }
  return poses;
}

class PauseTest : public MainSceneTest {
 protected:
  GamePause& pause() { return *gm().pause; }
  bool hintShown() { return pause().hint->activeInHierarchy(); }
  bool buttonShown() { return pause().pauseButton->activeInHierarchy(); }
  // Two birds in play, flying for a while under the autopilot, which then lets go.
  void RunATwoBirdGame() {
    engine::Prefs::SetInt("model", 2);
    Load();
    engine::LaunchConfig::Current().autopilot = true;
    gm().PlayBtnClick();
    Seconds(3);
    engine::LaunchConfig::Current().autopilot = false;
    ASSERT_TRUE(gm().isGameStart);
  }
  // A pause holds: the clock, the world and the sound stand still, no bird dies.
  void ExpectHeld(double seconds) {
    const std::vector<std::string> before = World(scene());
    const double time = engine::Time::time();
    const std::size_t tweens = engine::Tweens::ActiveCount();
    Seconds(seconds);
    EXPECT_LE(engine::Tweens::ActiveCount(), tweens) << "none piles up";
    EXPECT_TRUE(pause().paused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(engine::Time::time(), time);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_EQ(World(scene()), before);
    EXPECT_TRUE(gm().isGameStart);
    EXPECT_EQ(gm().LiveCount(), 2);
    EXPECT_FALSE(buttonShown());
  }
  void ContinueAfterBothAreLost() {
    for (int i = 0; i < 2; ++i) bird(i).Die();
    gm().GameOver();
    Seconds(1);
    gm().GoonGame();
  }
  void ExpectGoingOn() {
    EXPECT_FALSE(pause().paused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FALSE(hintShown());
  }
};

struct AwayCase {
  const char* name;
  std::function<void(engine::Engine&, bool away)> notify;
};

class PauseAwayTest : public PauseTest, public ::testing::WithParamInterface<AwayCase> {};

// Away, the game holds without the hint; back, the hint shows, the press that came with the
// return is not taken, and the next press goes on without flapping a bird.
TEST_P(PauseAwayTest, AwayHoldsTheGameAndTheFirstTapAfterTheHintGoesOnWithoutAFlap) {
  RunATwoBirdGame();
  GetParam().notify(*engine_, true);
  EXPECT_FALSE(hintShown()) << "nobody to see it";
  ExpectHeld(2);
  GetParam().notify(*engine_, false);
  EXPECT_TRUE(hintShown());
  engine::Input::Push({engine::InputEvent::Kind::PointerDown, 0, {10, 300}});  // the return's
  Frames(1);
  engine::Input::Push({engine::InputEvent::Kind::PointerUp, 0, {10, 300}});
  ExpectHeld(1);
  EXPECT_TRUE(hintShown());
  const float vy0 = velocity(0).y, vy1 = velocity(1).y;
  Tap(10);
  ExpectGoingOn();
  EXPECT_LT(velocity(0).y, vy0) << "it falls on, no flap";
  EXPECT_LT(velocity(1).y, vy1);
  EXPECT_TRUE(buttonShown());
  Tap(10);
  EXPECT_GT(velocity(0).y, 5) << "the next tap flaps";
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, PauseAwayTest,
    ::testing::Values(AwayCase{"Focus", [](engine::Engine& e, bool away) { e.Focus(!away); }},
                      AwayCase{"ApplicationPause",
                               [](engine::Engine& e, bool away) { e.Pause(away); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PauseTest, BothNotificationsMustEndBeforeTheHintShows) {
  RunATwoBirdGame();
  engine_->Pause(true);
  engine_->Focus(false);
  engine_->Focus(true);
  EXPECT_FALSE(hintShown()) << "still in the background";
  Frames(3);
  Tap(10);
  EXPECT_TRUE(pause().paused());
  engine_->Pause(false);
  EXPECT_TRUE(hintShown());
  Frames(2);
  Tap(10);
  ExpectGoingOn();
}

TEST_F(PauseTest, PauseButtonAndPauseKeyHoldTheGameWithTheHintAtOnce) {
  struct Case {
    const char* how;
    std::function<void()> pause;
  } cases[] = {
      {"button", [this] { pause().pauseButton->GetComponent<engine::Button>()->onClick.Invoke(); }},
      {"key",
       [] {
         engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Pause});
       }},
  };
  RunATwoBirdGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(buttonShown());
    c.pause();
    Frames(1);
    engine::Input::Push({engine::InputEvent::Kind::KeyUp, 0, {}, engine::Key::Pause});
    EXPECT_TRUE(hintShown());
    ExpectHeld(1);
    c.pause();  // again while paused: nothing
    Frames(1);
    Tap(10);
    ExpectGoingOn();
    Frames(1);
  }
}

TEST_F(PauseTest, MenuReadyScreenAndGameOverAreNoPausedStates) {
  engine::Prefs::SetInt("model", 2);
  Load();
  auto tryEverything = [this](const char* state) {
    SCOPED_TRACE(state);
    Frames(1);
    EXPECT_FALSE(buttonShown());
    engine_->Focus(false);
    engine_->Pause(true);
    engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Pause});
    Frames(1);
    engine::Input::Push({engine::InputEvent::Kind::KeyUp, 0, {}, engine::Key::Pause});
    EXPECT_FALSE(pause().paused());
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_FALSE(GamePause::CanPause());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine_->Pause(false);
    engine_->Focus(true);
    EXPECT_FALSE(hintShown());
  };
  tryEverything("menu");
  gm().PlayBtnClick();
  Frames(1);
  tryEverything("ready");
  Tap(10);
  EXPECT_TRUE(GamePause::CanPause());
  bird(0).Die();
  bird(1).Die();
  gm().GameOver();
  tryEverything("over");
}

// A last physics step can end the game in the frame in which the pause button was pressed.
TEST_F(PauseTest, AGameOverLeavesThePause) {
  RunATwoBirdGame();
  pause().Pause();
  bird(0).Die();
  bird(1).Die();
  gm().GameOver();
  ExpectGoingOn();
  EXPECT_TRUE(gm().overPanel->activeSelf());
}

// Both birds lost; the continue brings them back still, waiting for the player's tap.
TEST_F(PauseTest, AContinueWaitsStillForTheFirstTapAndNoBirdFallsMeanwhile) {
  RunATwoBirdGame();
  ContinueAfterBothAreLost();
  EXPECT_TRUE(hintShown());
  ExpectHeld(5);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(velocity(i).y, 6) << "the continue's flap, held";
  const float y = bird(0).transform().position().y;
  Tap(10);
  ExpectGoingOn();
  Seconds(0.2);
  EXPECT_GT(bird(0).transform().position().y, y) << "off with the continue's flap";
}

// The ad layer's clocks are real time: the reload countdown runs on while the game is paused.
TEST_F(PauseTest, TheReloadCountdownRunsOnWhilePaused) {
  RunATwoBirdGame();
  gm().TryLoadAd(5);
  EXPECT_EQ(gm().infomationText->text, "00:00:05");
  pause().Pause();
  Seconds(2.05);
  EXPECT_EQ(gm().infomationText->text, "00:00:03");
}

// The fades of the screen run while the game stands: a panel hidden at a continue goes.
TEST_F(PauseTest, PanelsFadeWhileTheGameIsPaused) {
  RunATwoBirdGame();
  ContinueAfterBothAreLost();
  Seconds(0.6);
  EXPECT_FALSE(gm().overPanel->activeSelf());
  EXPECT_TRUE(pause().paused());
}

// The pillar pairs and points on the field, where they stand, in order; the idle ones of the
// pools, far right, wherever a game leaves them.
std::vector<std::string> Field(engine::Scene& scene) {
  std::vector<std::string> field;
  for (engine::GameObject* o : scene.objects()) {
    const engine::Transform* parent = o->transform().parent();
    if (!parent || !o->activeInHierarchy()) continue;
    const std::string& lane = parent->gameObject().name;
    const engine::Vector3 p = o->transform().position();
    if ((lane != "ZhuZis" && lane != "Points") || p.x > 20) continue;
    field.push_back(lane + " " + std::to_string(p.x) + " " + std::to_string(p.y));
  }
  std::sort(field.begin(), field.end());
  return field;
}

class PauseReplayTest : public PauseTest {
 protected:
  // Frames until the game ends for the COUNTth time from now.
  void RunToGameOver(int count) {
    bool running = gm().isGameStart;
    for (int i = 0; i < 6000 && count > 0; ++i) {
      Frames(1);
      if (running && !gm().isGameStart) --count;
      running = gm().isGameStart;
    }
    ASSERT_EQ(count, 0);
  }
  struct Played {
    std::vector<int> scores;
    std::vector<std::string> field;
    GameRecording recording;
  };
  // The autopilot plays on from a running game after AWAY, which may pause it, until the
  // birds are let go; the game as it ended.
  Played PlayOn(const std::function<void()>& away, int gameOvers) {
    engine::LaunchConfig::Current().autopilot = true;
    away();
    Seconds(1);
    engine::LaunchConfig::Current().autopilot = false;
    RunToGameOver(gameOvers);
    EXPECT_NE(gm().LastRecording(), nullptr);
    return {gm().playerScores, Field(scene()), *gm().LastRecording()};
  }
  // Plays RECORDING back; the player looks away from it meanwhile.
  void Replay(GameRecording recording, int gameOvers) {
    gm().PlayRecording(std::move(recording));
    Frames(30);
    ASSERT_TRUE(gm().replaying);
    engine_->Focus(false);
    engine_->Pause(true);
    Seconds(1);
    EXPECT_FALSE(pause().paused()) << "a replay is watched, not played";
    EXPECT_FALSE(GamePause::CanPause());
    engine_->Pause(false);
    engine_->Focus(true);
    RunToGameOver(gameOvers);
    EXPECT_FALSE(pause().paused());
  }
};

// A game held while the player was away and on the pause button is recorded without its
// standstills and plays back to the same points and the same field.
TEST_F(PauseReplayTest, AGameWithPausesReplaysExactlyAndItsReplayTakesNoPause) {
  RunATwoBirdGame();
  const Played played = PlayOn(
      [this] {
        engine_->Focus(false);
        Seconds(2);
        engine_->Focus(true);
        Frames(2);
        Tap(10);
        Seconds(2);
        pause().Pause();
        Seconds(1.5);
        Tap(10);
      },
      1);
  ASSERT_FALSE(played.field.empty());
  Replay(played.recording, 1);
  EXPECT_EQ(gm().playerScores, played.scores);
  EXPECT_EQ(Field(scene()), played.field);
}

// The continue comes as the video's close does, through the main thread's queue, and holds the
// game until the tap; the replay goes on at once, to the same points and the same field (the
// game over's standing pieces taken again as they were).
TEST_F(PauseReplayTest, AGameWithAHeldContinueReplaysExactly) {
  RunATwoBirdGame();
  RunToGameOver(1);
  const Played played = PlayOn(
      [this] {
        engine::MainThread::Post([this] { gm().GoonGame(); });
        Seconds(1.5);
        ASSERT_TRUE(pause().paused());
        Tap(10);
        Seconds(2);
      },
      1);
  Replay(played.recording, 2);
  EXPECT_EQ(gm().playerScores, played.scores);
  EXPECT_EQ(Field(scene()), played.field);
}

}  // namespace
}  // namespace game_test
