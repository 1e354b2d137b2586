// Headless runs that pause a game of two birds on the autopilot: away and back through each
// notification, or the pause button, and a tap that goes on; read through the dumps.
#include "scripted_run.h"

namespace main_scene_test {
namespace {

// One way to pause. The commands are put into the script of the test as they stand, and the name
// becomes the last part of the test's name.
struct PauseCase {
  const char* name;
  const char* away;  // at 3 s
  const char* back;  // at 5.5 s; none: the player never left
};

// ScriptedRun already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class PauseRun : public ScriptedRun, public ::testing::WithParamInterface<PauseCase> {};

// Flattens the position and rotation of every object into one list in the order of the dump, so
// that a single comparison of two lists shows whether anything moved or turned.
std::vector<float> Positions(const json& dump) {
  std::vector<float> out;
  for (const json& o : dump["objects"]) {
    for (float v : o["position"]) out.push_back(v);
    out.push_back(o["rotation"]);
  }
  return out;
}

TEST_P(PauseRun, TheGameHoldsUntilATapAfterTheHintAndGoesOnWithoutAFlap) {
  WritePrefs(R"({"model": 2})");
  std::string script = "0.5 click PlayButton\n2.9 dump @running.json\n3 " +
                       std::string(GetParam().away) +
                       "\n3.1 dump @held.json\n5.4 dump @held_later.json\n";
  // With the pause button there is no return to script, and an empty command would leave a line
  // with a time alone.
  if (*GetParam().back) script += "5.5 " + std::string(GetParam().back) + "\n";
  script += "5.6 dump @back.json\n6 tap 270 300\n6.02 dump @gone.json\n";
  ASSERT_EQ(Run(InFolder(script, {"running.json", "held_later.json", "held.json", "back.json",
                                  "gone.json"}),
                {"--autopilot", "--seconds", "7"}),
            0)
      << err;
  const json running = Dump("running.json"), held = Dump("held.json"),
             later = Dump("held_later.json"), back = Dump("back.json"), gone = Dump("gone.json");

  EXPECT_FALSE(running["paused"]);
  EXPECT_TRUE(Object(running, "Canvas/PauseButton")["active"]);
  // The pause has to outlast the return: coming back at 5.5 s must not start the game before the
  // tap at 6 s.
  for (const json* d : {&held, &later, &back}) {
    EXPECT_TRUE((*d)["paused"]);
    EXPECT_EQ((*d)["timeScale"], 0);
    EXPECT_FALSE(Object(*d, "Canvas/PauseButton")["active"]);
  }
  // The two dumps lie 2.3 s apart, yet the times must be exactly equal, as must the positions
  // below.
  EXPECT_EQ(held["time"], later["time"]) << "the game clock stands";
  EXPECT_EQ(Positions(held), Positions(later)) << "nothing moves";
  for (const char* bird : {"Bird0", "Bird1"}) {
    EXPECT_TRUE(Object(later, bird)["simulated"]) << bird << " lives, held in the air";
  }
  // A player who left sees the hint only after coming back, while one who pressed the pause button
  // sees it at once. In the dump after the return it is there for both.
  const bool left = *GetParam().back != '\0';
  EXPECT_EQ(Object(held, "Canvas/TapToGoOn")["active"], !left) << "the hint waits for the return";
  EXPECT_TRUE(Object(back, "Canvas/TapToGoOn")["active"]);
  EXPECT_EQ(Object(back, "Canvas/TapToGoOn/tapToGoOnText")["text"], "tap to go on");

  EXPECT_FALSE(gone["paused"]);
  EXPECT_EQ(gone["timeScale"], 1);
  EXPECT_GT(gone["time"].get<double>(), later["time"].get<double>());
  EXPECT_FALSE(Object(gone, "Canvas/TapToGoOn")["active"]);
  for (const char* bird : {"Bird0", "Bird1"}) {
    // The dump follows the tap by 0.02 s, in which gravity can only lower the speed; a flap would
    // show as a jump upwards. Hence "at most" and not "equal".
    EXPECT_LE(VelocityY(Object(gone, bird)), VelocityY(Object(later, bird)))
        << bird << ": the tap that goes on flaps nothing";
  }
  EXPECT_TRUE(Dump()["objects"].is_array());
  EXPECT_FALSE(Object(Dump(), "Canvas/overPanel")["active"]) << "the autopilot plays on";
}

// The last argument turns the case into the test's name, which GoogleTest requires to be unique
// and made of letters and digits, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Paths, PauseRun,
                         ::testing::Values(PauseCase{"Focus", "focus out", "focus in"},
                                           PauseCase{"ApplicationPause", "pause", "resume"},
                                           PauseCase{"PauseButton", "click PauseButton", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Presses on controls are theirs, paused or not: the press on the pause button flaps no bird,
// and one on the sound button while paused mutes and does not go on.
TEST_F(ScriptedRun, ThePauseButtonFlapsNoBirdAndAControlPressedWhilePausedKeepsThePause) {
  WritePrefs(R"({"model": 1})");
  const std::string script = InFolder(
      "0.5 click PlayButton\n0.8 tap 270 300\n1.2 dump @before.json\n1.2 click PauseButton\n"
      "1.3 dump @paused.json\n1.5 click SoundButton\n1.6 dump @sound.json\n"
      "1.8 tap 270 300\n1.85 dump @gone.json\n",
      {"before.json", "paused.json", "sound.json", "gone.json"});
  // The pause comes at 1.2 s, after the flap at 0.8 s and before the run's end at 2 s, so the bird
  // is in play when the button is pressed.
  ASSERT_EQ(Run(script, {"--seconds", "2"}), 0) << err;
  const json before = Dump("before.json"), paused = Dump("paused.json"),
             sound = Dump("sound.json"), gone = Dump("gone.json");
  EXPECT_TRUE(paused["paused"]);
  // Between these dumps the bird can only lose speed by falling; a higher speed would mean that
  // the press had also reached it as a tap.
  EXPECT_LE(VelocityY(Object(paused, "Bird0")), VelocityY(Object(before, "Bird0")))
      << "the press on the pause button is the button's";
  EXPECT_EQ(sound["prefs"]["Mute"], 1);
  EXPECT_TRUE(sound["paused"]) << "the press on the sound button is the button's";
  EXPECT_TRUE(Object(sound, "Canvas/TapToGoOn")["active"]);
  // The tap at 1.8 s is on no control, so this one does go on.
  EXPECT_FALSE(gone["paused"]);
}

TEST_F(ScriptedRun, TheBackKeyStillQuitsARunningOrPausedGame) {
  // The second script comes back from the pause but never taps, so the game is still paused when
  // the back key arrives at 3 s.
  for (const char* before : {"", "2.5 pause\n2.6 resume\n"}) {
    SCOPED_TRACE(*before ? "paused" : "running");
    ASSERT_EQ(Run(std::string("0.5 click PlayButton\n") + before + "3 key back\n",
                  {"--autopilot", "--seconds", "6"}),
              0)
        << err;
    const json end = Dump();
    // Left alone, the run would last 6 s.
    EXPECT_LT(end["realtime"].get<double>(), 3.2) << "quit at the back key";
    EXPECT_EQ(end["paused"], *before != '\0');
  }
}

// A paused game is recorded without its standstill: the best game, paused for four seconds,
// plays back to the same points, and that much sooner.
TEST_F(ScriptedRun, APausedGameReplaysWithoutItsPause) {
  // Two runs: the first plays and records a game with a pause in it, the second replays the stored
  // recording and must reach the same result in less time.
  WritePrefs(R"({"model": 3})");
  auto name = [](int i) { return std::string(i < 10 ? "d0" : "d") + std::to_string(i); };
  std::string script =
      "1 click PlayButton\n5 focus out\n8 focus in\n9 tap 270 300\n20 autopilot off\n";
  // The moment the game ends is not known beforehand, so the state is dumped every half second
  // from 20 s to 29.5 s.
  for (int i = 0; i < 20; ++i) {
    script += std::to_string(20 + i * 0.5) + " dump " + path(name(i)) + "\n";
  }
  ASSERT_EQ(Run(script, {"--autopilot", "--seed", "7", "--seconds", "30"}), 0) << err;
  double over = 0;
  // Stops at the first dump with the game-over panel, which puts the end at most half a second
  // late. If no dump shows the panel, over stays 0 and the assertion below fails.
  for (int i = 0; i < 20 && over == 0; ++i) {
    const json d = File(name(i));
    if (Object(d, "Canvas/overPanel")["active"]) over = d["realtime"];
  }
  ASSERT_GT(over, 20) << "the game ended after the autopilot let go";
  const json played = Dump();
  const json stored = File("prefs.json");
  ASSERT_TRUE(stored["bestReplay"].is_string());

  // Gives the second run exactly what the first one stored, the recording included.
  WritePrefs(stored.dump());
  // The pause lasts from the focus loss at 5 s to the tap at 9 s, which is 4 s. For a game seen
  // over at 25 s the replay gets 25 - 4 + 1 = 22 s, too short for one that still contained the
  // pause.
  const double sooner = over - 4 + 1;  // the pause left out, with a second to spare
  // Neither the autopilot nor the seed is passed here, so the moves and the points have to come
  // from the recording.
  ASSERT_EQ(Run("1 click ReplayButton\n", {"--seconds", std::to_string(sooner)}), 0) << err;
  const json replayed = Dump();
  EXPECT_FALSE(replayed["paused"]);
  EXPECT_TRUE(Object(replayed, "Canvas/overPanel")["active"]) << "over by " << sooner << " s";
  EXPECT_EQ(replayed["playerScores"], played["playerScores"]);
  EXPECT_EQ(Object(replayed, "Canvas/overPanel/nowScoreText")["text"],
            Object(played, "Canvas/overPanel/nowScoreText")["text"]);
}

}  // namespace
}  // namespace main_scene_test
