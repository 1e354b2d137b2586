/*
 * Plays the game from timed scripts of clicks, taps and keys, and checks what the player would see
 * and what is stored. A test first writes the preferences it needs, such as the number of birds or
 * the best score, then calls Run and reads the dump, the preferences file or the log that the run
 * left. State in the middle of a run comes from dump and snapshot commands, whose placeholder
 * names are replaced by full paths before the run. The times in a script matter: a check holds
 * because its dump falls between two events.
 */
#include "scripted_run.h"

namespace main_scene_test {
namespace {

constexpr float kGroundRest = -3.55f;  // a bird's centre on the ground

TEST_F(ScriptedRun, FirstLaunchPlaysOneBirdAndStoresTheChoiceAtQuit) {
  ASSERT_EQ(Run("", {"--seconds", "1"}), 0) << err;
  json dump = Dump();
  EXPECT_TRUE(Object(dump, "Bird0")["active"]);
  for (const char* other : {"Bird1", "Bird2", "Bird3"}) EXPECT_FALSE(Object(dump, other)["active"]);
  EXPECT_TRUE(Object(dump, "Canvas/mainPanel")["active"]);
  EXPECT_FALSE(Object(dump, "Canvas/overPanel")["active"]);
  EXPECT_EQ(Object(dump, "Canvas/score/scoreText")["text"], "0");
  EXPECT_EQ(Object(dump, "SoundButton")["sprite"], "sound_on");
  json prefs = File("prefs.json");
  EXPECT_TRUE(prefs["userId"].is_string());  // the ad manager's, written at the first start
  prefs.erase("userId");
  // The comparison takes in the whole store, so it also proves that a first launch writes no best
  // score and no mute setting. The userId is taken out first because its value is not known here.
  EXPECT_EQ(prefs, (json{{"model", 1}}));
  EXPECT_EQ(Log().find("error"), std::string::npos) << Log();
}

TEST_F(ScriptedRun, BirdThatIsNotFlappedDiesOnTheGroundAndTheGameOverPanelShowsTheScores) {
  // A best score of 7 is out of reach for a game that ends with 0, so the panel has to show two
  // different numbers and no new-best mark.
  WritePrefs(R"({"bestScore": 7})");
  ASSERT_EQ(Run("0.5 click PlayButton\n1.0 tap 100 300\n", {"--seconds", "4"}), 0) << err;
  json dump = Dump();
  const json& bird = Object(dump, "Bird0");
  EXPECT_NEAR(Y(bird), kGroundRest, 0.05);
  EXPECT_FALSE(bird["simulated"]);
  EXPECT_FALSE(bird["trigger"]);  // the ground, not a pillar
  const json& over = Object(dump, "Canvas/overPanel");
  EXPECT_TRUE(over["active"]);
  // Full opacity shows that the panel's fade-in has ended by the close of the run.
  EXPECT_EQ(over["alpha"], 1.0);
  EXPECT_EQ(Object(dump, "Canvas/overPanel/nowScoreText")["text"], "0");
  EXPECT_EQ(Object(dump, "Canvas/overPanel/bestScoreText")["text"], "7");
  EXPECT_FALSE(Object(dump, "Canvas/overPanel/NewScore")["active"]);
  EXPECT_FALSE(Object(dump, "Canvas/overPanel/Medal")["active"]);
  EXPECT_FALSE(Object(dump, "Canvas/mainPanel")["active"]);
  EXPECT_FALSE(Object(dump, "Canvas/tut")["active"]);
}

// The autopilot plays for 12 s, then the bird falls: a score of some pillars.
constexpr const char* kPlayAWhile =
    "0.5 click PlayButton\n"
    "12 autopilot off\n"
    "20 snapshot PREFS\n";

// Puts FILE in the place of the first PREFS, whose length is the 5. The script must contain the
// word: without it find gives npos and replace throws std::out_of_range.
std::string WithPath(std::string script, const std::string& file) {
  script.replace(script.find("PREFS"), 5, file);
  return script;
}

TEST_F(ScriptedRun, NewBestIsSavedAtOnceAndAnEqualScoreIsNoNewBest) {
  WritePrefs(R"({"bestScore": 1})");
  const std::string script = WithPath(kPlayAWhile, path("snap.json"));
  ASSERT_EQ(Run(script, {"--autopilot", "--seconds", "21"}), 0) << err;
  json dump = Dump();
  const std::string score = Object(dump, "Canvas/overPanel/nowScoreText")["text"];
  // The stored best is 1, so the autopilot has to reach at least 2 for this game to be a new best.
  ASSERT_GE(std::stoi(score), 2);
  EXPECT_TRUE(Object(dump, "Canvas/overPanel/NewScore")["active"]);
  EXPECT_EQ(Object(dump, "Canvas/overPanel/bestScoreText")["text"], score);
  EXPECT_EQ(File("snap.json")["bestScore"], std::stoi(score));  // on disk before the quit

  // The score just reached becomes the stored best, and the same script is played again. This
  // relies on the two runs giving the same score, which is checked before the panel is.
  WritePrefs(json{{"bestScore", std::stoi(score)}}.dump());
  ASSERT_EQ(Run(script, {"--autopilot", "--seconds", "21"}), 0) << err;
  dump = Dump();
  EXPECT_EQ(Object(dump, "Canvas/overPanel/nowScoreText")["text"], score);
  EXPECT_FALSE(Object(dump, "Canvas/overPanel/NewScore")["active"]);
  EXPECT_EQ(File("snap.json")["bestScore"], std::stoi(score));
}

// The 540-pixel-wide view sits between two bars of 180: strips of 180 from x 180, and a tap in
// a bar counts for the strip beside it.
TEST_F(ScriptedRun, ThreeBirdsOnAWideScreenAreSteeredByTheirStripsOfTheView) {
  WritePrefs(R"({"model": 3})");
  // At 50 frames a second a dump one frame after a tap sees the flap before any physics step.
  const char* script =
      "0.5 click PlayButton\n1.0 tap 450 300\n"
      "1.5 tap 359 300\n1.52 dump a.json\n"
      "1.6 tap 360 300\n1.62 dump b.json\n"
      "1.7 tap 899 300\n1.72 dump c.json\n";
  std::string local = script;
  // The 6 is the length of each of these names; a name of another length needs another count here.
  for (const char* name : {"a.json", "b.json", "c.json"})
    local.replace(local.find(name), 6, path(name));
  // The bars are (900 - 540) / 2 = 180 wide, so the view runs from x 180 to 720. The tap at 359 is
  // the last pixel of the first strip, 360 the first of the second, and 899 lies in the right bar
  // and goes to the third. At 50 frames a second a frame lasts 0.02 s, the gap between a tap and
  // its dump.
  ASSERT_EQ(Run(local, {"--screen", "900x960", "--fps", "50", "--seconds", "2"}), 0) << err;
  const char* dumps[] = {"a.json", "b.json", "c.json"};
  for (int flapped = 0; flapped < 3; ++flapped) {
    json dump = Dump(dumps[flapped]);
    for (int i = 0; i < 3; ++i) {
      const float v = VelocityY(Object(dump, "Bird" + std::to_string(i)));
      if (i == flapped) {
        // A flap sets the speed to exactly 6, still untouched by gravity in this dump.
        EXPECT_EQ(v, 6) << dumps[flapped];
      } else {
        // The other birds have been slowed by gravity since their own last flap: in c.json, Bird1
        // flapped 0.12 s earlier.
        EXPECT_LT(v, 5.9) << dumps[flapped] << " bird " << i;
      }
    }
  }
}

TEST_F(ScriptedRun, ThreeBirdsDieOnTheGroundInTurnAndTheFirstTwoSlideAway) {
  WritePrefs(R"({"model": 3})");
  // The taps at x 90, 270 and 450 hit the middles of three strips of 180. Bird0 has its last flap
  // at 1.6 s, Bird1 at 1.9 s and Bird2 at 2.7 s, which makes them reach the ground in that order.
  std::string script =
      "0.5 click PlayButton\n1.6 tap 90 300\n1.9 tap 270 300\n2.3 tap 450 300\n2.7 tap 450 300\n"
      "3.5 dump A\n4.5 dump B\n5.5 dump C\n";
  // A single letter would also match inside the commands, as the B in PlayButton does, so the
  // search takes "dump " along with it; the two together are 6 characters.
  for (const char* name : {"A", "B", "C"}) {
    script.replace(script.find(std::string("dump ") + name), 6,
                   "dump " + path(std::string(name) + ".json"));
  }
  ASSERT_EQ(Run(script, {"--fps", "50", "--seconds", "6"}), 0) << err;
  // At 3.5 s two birds are down and on their way to the left while the third still flies, so the
  // game is not over yet.
  json sliding = Dump("A.json");
  EXPECT_LT(X(Object(sliding, "Bird0")), -3);
  EXPECT_LT(X(Object(sliding, "Bird1")), -1.5);
  EXPECT_FALSE(Object(sliding, "Bird1")["simulated"]);
  EXPECT_TRUE(Object(sliding, "Bird2")["simulated"]);
  EXPECT_FALSE(Object(sliding, "Canvas/overPanel")["active"]);

  json over = Dump("B.json");
  json later = Dump("C.json");
  // Bird0 had time to finish its slide, which ends at x -5.
  EXPECT_FLOAT_EQ(X(Object(over, "Bird0")), -5);
  EXPECT_LT(X(Object(over, "Bird1")), -1.5);
  EXPECT_FLOAT_EQ(X(Object(later, "Bird1")), X(Object(over, "Bird1")));  // the end stopped it
  EXPECT_FLOAT_EQ(X(Object(over, "Bird2")), -0.1f);  // the last one dies in place
  for (const char* bird : {"Bird0", "Bird1", "Bird2"}) {
    EXPECT_NEAR(Y(Object(over, bird)), kGroundRest, 0.05) << bird;
    EXPECT_FALSE(Object(over, bird)["trigger"]) << bird;
  }
  EXPECT_TRUE(Object(over, "Canvas/overPanel")["active"]);
}

TEST_F(ScriptedRun, RestartGoesBackToTheMenuWithThePillarsParkedAndTheScoreCleared) {
  // The bird has four seconds to fall before the restart, and the menu one second to fade in
  // before the final dump.
  ASSERT_EQ(Run("0.5 click PlayButton\n8 autopilot off\n12 click RestartButton\n",
                {"--autopilot", "--seconds", "13"}),
            0)
      << err;
  json dump = Dump();
  EXPECT_TRUE(Object(dump, "Canvas/mainPanel")["active"]);
  EXPECT_EQ(Object(dump, "Canvas/mainPanel")["alpha"], 1.0);
  EXPECT_FALSE(Object(dump, "Canvas/overPanel")["active"]);
  EXPECT_FALSE(Object(dump, "Canvas/score")["active"]);
  EXPECT_EQ(Object(dump, "Canvas/score/scoreText")["text"], "0");
  const float pairsX = X(Object(dump, "ZhuZiController/ZhuZis"));
  std::vector<const json*> pairs = ObjectsNamed(dump, "ZhuZi");
  // Without this check an empty list would let the loop below pass without testing a pair.
  ASSERT_GE(pairs.size(), 2u);
  // The parent's x is subtracted because the parked place is 50 units from the parent, wherever
  // that stands.
  for (const json* pair : pairs) EXPECT_FLOAT_EQ(X(*pair) - pairsX, 50);
  const json& bird = Object(dump, "Bird0");
  EXPECT_FLOAT_EQ(X(bird), -1.6f);
  EXPECT_FLOAT_EQ(Y(bird), 0.5f);
  EXPECT_EQ(Object(dump, "Bird0/bird")["rotation"], 0.0);  // the image upright again
}

TEST_F(ScriptedRun, SoundButtonTogglesTheMasterVolumeAndSavesTheChoiceEachTime) {
  std::string script =
      "1.0 click SoundButton\n1.5 snapshot S1\n1.5 dump D1\n"
      "2.0 click SoundButton\n2.5 snapshot S2\n2.5 dump D2\n";
  for (const char* name : {"S1", "D1", "S2", "D2"}) {
    script.replace(script.find(name), 2, path(std::string(name) + ".json"));
  }
  ASSERT_EQ(Run(script, {"--seconds", "3"}), 0) << err;
  json off = Dump("D1.json");
  EXPECT_EQ(off["masterVolume"], 0.0);
  EXPECT_EQ(Object(off, "SoundButton")["sprite"], "sound_off");
  EXPECT_EQ(File("S1.json")["Mute"], 1);
  json on = Dump("D2.json");
  EXPECT_EQ(on["masterVolume"], 1.0);
  EXPECT_EQ(Object(on, "SoundButton")["sprite"], "sound_on");
  // Turning the sound on again stores a 0; the key is not removed.
  EXPECT_EQ(File("S2.json")["Mute"], 0);
}

TEST_F(ScriptedRun, BackKeyQuitsAndTheStoreIsSaved) {
  ASSERT_EQ(Run("0.5 click Players2\n1.0 key back\n", {"--seconds", "30"}), 0) << err;
  json dump = Dump();
  // The run was allowed 30 seconds, so an end before 1.1 s can only come from the back key.
  EXPECT_LT(dump["realtime"].get<double>(), 1.1);
  json prefs = File("prefs.json");
  prefs.erase("userId");
  EXPECT_EQ(prefs, (json{{"model", 2}}));  // written by the choice, saved at quit
  EXPECT_TRUE(Object(dump, "Bird1")["active"]);
}

}  // namespace
}  // namespace main_scene_test
