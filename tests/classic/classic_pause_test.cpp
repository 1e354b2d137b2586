// The classic level's ready state, its pause, and what a paused level leaves behind.
#include "classic_fixture.h"
#include "engine/audio/audio_listener.h"
#include "engine/ui/button.h"

namespace classic_test {
namespace {

class ClassicPause : public ClassicTest {
 protected:
  void SetUp() override {
    ClassicTest::SetUp();
    Load("Classic");
  }
  GamePause& pause() { return *player().pause; }
  bool shown(const char* name) { return Object(name).activeInHierarchy(); }
  float setX() { return Object("Obstacles").transform().position().x; }
};

TEST_F(ClassicPause, TheLevelWaitsFrozenForItsFirstTapWhichStartsItAtTimeScaleOne) {
  const float y = playerY();
  // The trigger sits on the player through all the frozen seconds, so player().dead staying false
  // shows that contact does not count in a ready level.
  TriggerAtPlayer("Finish");
  Seconds(3);
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(playerY(), y);
  EXPECT_EQ(Count("Obstacles"), 0) << "no spawn";
  EXPECT_FALSE(player().dead) << "nothing ends the level";
  EXPECT_TRUE(shown("readyHint"));
  EXPECT_FALSE(shown("PauseButton"));
  EXPECT_FALSE(pause().paused()) << "a ready level is not paused";
  // Losing focus pauses a running level, but a ready one has to ignore it, or its first tap would
  // go to leaving the pause.
  engine_->Focus(false);
  engine_->Focus(true);
  EXPECT_FALSE(pause().paused());
  Tap(ScreenOf(Object("SoundButton").transform().position()).x,
      ScreenOf(Object("SoundButton").transform().position()).y);
  EXPECT_EQ(engine::Time::timeScale(), 0) << "a tap on a control starts nothing";
  // With the clock about to run, a probe left on the player could end the level before the spawn
  // is checked.
  scene().Destroy(*scene().Find("FinishProbe"));
  Tap(10, 500);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(shown("readyHint"));
  EXPECT_TRUE(shown("fire")) << "the first tap jumps";
  EXPECT_TRUE(shown("PauseButton"));
  while (engine::Time::time() < 1.05) Frames(1);
  // The clock stood still until the tap, so the loop above ends just past the first second of
  // play.
  EXPECT_EQ(Count("Obstacles"), 1) << "the first set one second after the start";
}

TEST_F(ClassicPause, APausedLevelHoldsAndATapGoesOnWithoutAJump) {
  StartLevel();
  // Without gravity the player needs no taps to keep off the ground while the first set appears.
  body().gravityScale = 0;
  Seconds(1.5);
  // setX() finds the set by name, so one has to exist before its position is read.
  ASSERT_EQ(Count("Obstacles"), 1);
  Object("PauseButton").GetComponent<engine::Button>()->onClick.Invoke();
  const float x = setX(), y = playerY();
  const double time = engine::Time::time();
  Seconds(4);
  EXPECT_TRUE(pause().paused());
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_TRUE(shown("TapToGoOn"));
  EXPECT_EQ(engine::Time::time(), time);
  EXPECT_EQ(setX(), x);
  EXPECT_EQ(playerY(), y);
  EXPECT_EQ(Count("Obstacles"), 1) << "no spawn while paused";
  const engine::Vector2 sound = ScreenOf(Object("SoundButton").transform().position());
  Tap(sound.x, sound.y);
  EXPECT_TRUE(pause().paused()) << "a tap on a control is the control's";
  Tap(10, 500);
  EXPECT_FALSE(pause().paused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(shown("fire")) << "the tap that goes on does not jump";
  // Sets move towards smaller x, so this shows that the world runs again.
  EXPECT_LT(setX(), x);
}

// The back key keeps its meaning in a paused level; the menu's clock and sound run.
TEST_F(ClassicPause, TheBackKeyOpensTheMenuFromAPausedLevel) {
  StartLevel();
  engine_->Pause(true);
  ASSERT_TRUE(pause().paused());
  engine::Input::Push({engine::InputEvent::Kind::KeyDown, 0, {}, engine::Key::Escape});
  Frames(2);
  EXPECT_EQ(scene().name(), "MainMenu");
  // The sound pause and the time scale are static state that outlives the scene; left as the pause
  // set them, the menu would be silent and frozen.
  EXPECT_FALSE(engine::AudioListener::pause());
  EXPECT_FALSE(GamePause::IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace classic_test
