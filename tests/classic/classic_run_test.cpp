// Headless runs of the game in the classic scene set, read through their dumps and logs.
#include "main_scene/scripted_run.h"

namespace main_scene_test {
namespace {

// ScriptedRun with "@" in a script standing for the run's folder.
class ClassicRun : public ScriptedRun {
 protected:
  // Takes the script by value and rewrites it in place: "0.36 dump @jump.json" becomes a dump to
  // jump.json inside dir_. No "@" in a script can stand for itself.
  int RunHere(std::string script, const std::vector<std::string>& extra) {
    for (std::size_t at = script.find('@'); at != std::string::npos; at = script.find('@', at)) {
      script.replace(at, 1, dir_ + "/");
    }
    return Run(script, extra);
  }
  // Matches lower-case "error" anywhere in the log, even inside a longer word.
  bool NoErrors() { return Log().find("error") == std::string::npos; }
};

// In the classic level's view (12 units on 960 pixels) the pixel (500, 300) is open sky.
constexpr const char* kSky = "500 300";

TEST_F(ClassicRun, TapInTheSkyJumpsWithTheFlameAndATapOnTheSoundToggleDoesNot) {
  // Both dumps come 0.06 s after their input, at 0.3 and at 0.9. Had the click on the toggle also
  // jumped, the second dump would show the flame and an upward speed just as the first does.
  const std::string script = std::string("0.3 tap ") + kSky + "\n0.36 dump @jump.json\n" +
                             "0.9 click SoundButton\n0.96 dump @toggle.json\n";
  ASSERT_EQ(RunHere(script, {"--scene", "Classic", "--seconds", "1"}), 0) << err;
  json jump = Dump("jump.json");
  EXPECT_EQ(jump["scene"], "Classic");
  EXPECT_TRUE(Object(jump, "Player/fire")["active"]);
  EXPECT_GT(VelocityY(Object(jump, "Player")), 0);
  json toggle = Dump("toggle.json");
  EXPECT_FALSE(Object(toggle, "Player/fire")["active"]) << "off again 0.3 s after the jump";
  EXPECT_LT(VelocityY(Object(toggle, "Player")), 0);
  EXPECT_EQ(toggle["masterVolume"], 0) << "the toggle took the tap";
  EXPECT_TRUE(NoErrors()) << Log();
}

// The level starts at its first tap (0.1 s); the player then falls to the ground.
constexpr const char* kStart = "0.1 tap 500 300\n";

TEST_F(ClassicRun, FallToTheGroundFreezesTheLevelAndContinueBringsThePlayerBack) {
  // Nothing taps after 0.1, so the player is down before the dump at 2.0. The continue clicked at
  // 2.5 takes effect between 0.9 and 1.045 s later: the game-over panel is still up at 3.4 and
  // gone at 3.545. That delay has to pass while the time scale is 0, so it cannot hang on the
  // scaled clock.
  const std::string script = std::string(kStart) +
                             "2.0 dump @over.json\n2.5 click ContinueButton\n3.4 dump @waiting.json\n"
                             "3.545 dump @back.json\n3.7 tap 500 300\n3.75 dump @going.json\n";
  ASSERT_EQ(RunHere(script, {"--scene", "Classic", "--seconds", "4"}), 0) << err;
  json over = Dump("over.json");
  EXPECT_EQ(over["timeScale"], 0);
  EXPECT_TRUE(Object(over, "Canvas/gameover")["active"]);
  EXPECT_TRUE(Object(over, "SimpleSdkManager")["active"]);
  EXPECT_TRUE(Object(Dump("waiting.json"), "Canvas/gameover")["active"]);
  json back = Dump("back.json");
  EXPECT_FALSE(Object(back, "Canvas/gameover")["active"]);
  EXPECT_GT(Y(Object(back, "Player")), 0) << "at its start again";
  EXPECT_TRUE(back["paused"]) << "waiting for the player";
  EXPECT_EQ(back["timeScale"], 0);
  EXPECT_TRUE(Object(back, "Canvas/TapToGoOn")["active"]);
  json going = Dump("going.json");
  EXPECT_FALSE(going["paused"]);
  EXPECT_EQ(going["timeScale"], 1);
  EXPECT_FALSE(Object(going, "Canvas/TapToGoOn")["active"]);
  EXPECT_TRUE(NoErrors()) << Log();
}

TEST_F(ClassicRun, BackButtonOpensTheMenuWithTheScoreScreenAndTheClockRunning) {
  // The stored "Score" is the best score, not the last one: this run's 0 shows in the score label,
  // while 5 stays as the high score and in the file.
  WritePrefs(R"({"Score": 5})");
  ASSERT_EQ(RunHere(std::string(kStart) + "2.0 click BackButton\n2.1 dump @menu.json\n",
                    {"--scene", "Classic", "--seconds", "2.2"}),
            0)
      << err;
  json menu = Dump("menu.json");
  EXPECT_EQ(menu["scene"], "MainMenu");
  // By 2.0 the fall has ended the level and frozen the clock, so 1 here means that leaving the
  // level restored it.
  EXPECT_EQ(menu["timeScale"], 1);
  EXPECT_EQ(Object(menu, "ScoreScreen/scoreLabel")["text"], "Score: 0");
  EXPECT_EQ(Object(menu, "ScoreScreen/bestScoreLabel")["text"], "HighScore: 5");
  EXPECT_EQ(File("prefs.json")["Score"], 5) << "nothing new to store";
}

TEST_F(ClassicRun, MainMenuReachesTheClassicSetAndItsButtonsOpenTheLevels) {
  const char* script =
      "0.5 click ClassicMenuButton\n0.6 dump @menu.json\n"
      "1.0 click ClassicButton\n1.1 dump @level.json\n"
      "1.5 key back\n1.6 dump @again.json\n"
      "2.0 click MainButton\n2.1 dump @main.json\n";
  // Without "--scene" the run starts in the game's default scene, whose ad manager is then
  // expected in the classic level too. A count of exactly 1 catches both a lost manager and a
  // second copy.
  ASSERT_EQ(RunHere(script, {"--seconds", "2.2"}), 0) << err;
  EXPECT_EQ(Dump("menu.json")["scene"], "MainMenu");
  json level = Dump("level.json");
  EXPECT_EQ(level["scene"], "Classic");
  EXPECT_EQ(ObjectsNamed(level, "SdkManager").size(), 1u) << "the main scene's ad manager";
  EXPECT_EQ(Dump("again.json")["scene"], "MainMenu");
  json main = Dump("main.json");
  EXPECT_EQ(main["scene"], "Main");
  EXPECT_EQ(ObjectsNamed(main, "SimpleSdkManager").size(), 1u) << "the facade lives on";
  EXPECT_TRUE(NoErrors()) << Log();
}

// The level stands until its first tap; a running level pauses when the player is away.
TEST_F(ClassicRun, TheLevelWaitsForItsFirstTapAndHoldsWhileThePlayerIsAway) {
  // The tap at 2.5 starts the level and those at 3, 3.45 and 3.9 keep the player up. The first set
  // is due a second after the start, at 3.5, so the dump at 4 finds it. Focus is away from 4.1 to
  // 4.6, with one dump inside that span and one after it.
  const char* script =
      "1 dump @ready.json\n2 dump @stillReady.json\n2.5 tap 500 300\n3 tap 500 300\n"
      "3.45 tap 500 300\n3.9 tap 500 300\n4 dump @running.json\n"
      "4.1 focus out\n4.2 dump @away.json\n4.6 focus in\n4.7 dump @back.json\n"
      "4.8 tap 500 300\n4.85 dump @gone.json\n";
  ASSERT_EQ(RunHere(script, {"--scene", "Classic", "--seconds", "5"}), 0) << err;
  const json ready = Dump("ready.json"), still = Dump("stillReady.json");
  for (const json* d : {&ready, &still}) {
    EXPECT_EQ((*d)["timeScale"], 0);
    EXPECT_FALSE((*d)["paused"]) << "a ready level is not paused";
    EXPECT_TRUE(Object(*d, "Canvas/readyHint")["active"]);
    EXPECT_TRUE(ObjectsNamed(*d, "Obstacles").empty());
  }
  EXPECT_EQ(Y(Object(ready, "Player")), Y(Object(still, "Player")));
  const json running = Dump("running.json");
  EXPECT_EQ(running["timeScale"], 1);
  EXPECT_FALSE(Object(running, "Canvas/readyHint")["active"]);
  EXPECT_FALSE(ObjectsNamed(running, "Obstacles").empty()) << "spawning since the tap";
  const json away = Dump("away.json"), back = Dump("back.json"), gone = Dump("gone.json");
  EXPECT_TRUE(away["paused"]);
  EXPECT_FALSE(Object(away, "Canvas/TapToGoOn")["active"]);
  EXPECT_TRUE(back["paused"]);
  EXPECT_TRUE(Object(back, "Canvas/TapToGoOn")["active"]);
  EXPECT_EQ(away["time"], back["time"]);
  EXPECT_EQ(Y(Object(away, "Player")), Y(Object(back, "Player")));
  EXPECT_FALSE(gone["paused"]);
  EXPECT_EQ(gone["timeScale"], 1);
  // A jump would push the speed up, whereas 0.05 s of gravity can only lower it from the value
  // held through the pause.
  EXPECT_LE(VelocityY(Object(gone, "Player")), VelocityY(Object(back, "Player")))
      << "going on is no jump";
  EXPECT_TRUE(NoErrors()) << Log();
}

// The player is kept aloft by taps after the continue; taps while it is down do nothing.
TEST_F(ClassicRun, RewardedVideoWatchedContinuesTheLevelAndOneClosedEarlyDoesNot) {
  struct Case {
    const char* viewer;
    bool continues;
  } cases[] = {{"watch", true}, {"skip", false}};
  std::string script = std::string(kStart) + "2.0 click PlayAdButton\n";
  // Gives five taps, at 17.9, 18.35, 18.8, 19.25 and 19.7; the next would be at 20.15. Both cases
  // get the same taps, so in the skipped one they also show that tapping does not revive a level
  // that is over.
  for (double t = 17.9; t < 19.8; t += 0.45) script += std::to_string(t) + " tap " + kSky + "\n";
  script += "19.9 dump @end.json\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewer);
    ASSERT_EQ(RunHere(script, {"--scene", "Classic", "--ad-viewer", c.viewer, "--seconds", "20"}),
              0)
        << err;
    json end = Dump("end.json");
    EXPECT_EQ(end["timeScale"], c.continues ? 1 : 0);
    EXPECT_EQ(Object(end, "Canvas/gameover")["active"], !c.continues);
    EXPECT_TRUE(NoErrors()) << Log();
  }
}

}  // namespace
}  // namespace main_scene_test
