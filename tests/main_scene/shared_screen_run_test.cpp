// Play on one screen shared by several players: taps together, held fingers, restarts and the
// menu's fade-out.
#include <string>

#include "scripted_run.h"

namespace main_scene_test {
namespace {

using SharedScreen = ScriptedRun;

// At 50 frames a second a dump one frame after a press sees its flap before any physics step.
// Four strips of 135 pixels: their middles at 67, 202, 337 and 472.
TEST_F(SharedScreen, EveryPointerThatGoesDownFlapsTheBirdOfItsOwnStripInThatFrame) {
  WritePrefs(R"({"model": 4})");
  const std::string script = InFolder(
      "0.5 click PlayButton\n0.6 tap 67 300\n"
      "0.9 tap 67 300 0\n0.9 tap 337 300 1\n0.92 dump @two.json\n"
      "1.2 tap 472 300 3\n1.2 tap 202 300 2\n1.2 tap 337 300 1\n1.2 tap 67 300\n"
      "1.22 dump @four.json\n"
      "1.4 down 202 300\n1.6 tap 472 300 1\n1.62 dump @held.json\n"
      "1.8 tap 67 300 2\n1.82 dump @again.json\n1.9 up 202 300\n",
      {"two.json", "four.json", "held.json", "again.json"});
  ASSERT_EQ(Run(script, {"--fps", "50", "--seconds", "2"}), 0) << err;
  EXPECT_EQ(Flapped(Dump("two.json"), 4), "02");
  EXPECT_EQ(Flapped(Dump("four.json"), 4), "0123");
  // The finger held on the second strip flapped its bird once, and blocks no other finger.
  EXPECT_EQ(Flapped(Dump("held.json"), 4), "3");
  EXPECT_EQ(Flapped(Dump("again.json"), 4), "0");
  EXPECT_EQ(Log().find("error: script"), std::string::npos) << Log();
}

// One bird flies up above the gaps and dies on the first pillar at about 3.2 s, high up; the
// restart comes while it still spins down.
TEST_F(SharedScreen, RestartWhileABirdStillFallsGivesAFreshMenuAndAFullNextGame) {
  std::string taps;
  for (int i = 0; i < 9; ++i) taps += std::to_string(1.0 + 0.25 * i) + " tap 100 300\n";
  const std::string script = InFolder(
      "0.5 click PlayButton\n" + taps +
          "3.74 dump @falling.json\n3.75 click RestartButton\n4.5 dump @menu.json\n"
          "6.5 dump @later.json\n6.5 click PlayButton\n6.5 autopilot on\n14 dump @game.json\n",
      {"falling.json", "menu.json", "later.json", "game.json"});
  ASSERT_EQ(Run(script, {"--seconds", "14.1"}), 0) << err;

  json falling = Dump("falling.json");
  const json& dead = Object(falling, "Bird0");
  ASSERT_TRUE(Object(falling, "Canvas/overPanel")["active"]);
  ASSERT_TRUE(dead["trigger"]) << "the bird should have died on a pillar";
  ASSERT_TRUE(dead["simulated"]);
  ASSERT_GT(Y(dead), 2) << "the bird should still be high up";

  for (const char* name : {"menu.json", "later.json"}) {
    json menu = Dump(name);
    const json& bird = Object(menu, "Bird0");
    EXPECT_TRUE(Object(menu, "Canvas/mainPanel")["active"]) << name;
    EXPECT_TRUE(bird["active"]) << name;
    EXPECT_FALSE(bird["simulated"]) << name;
    EXPECT_FALSE(bird["trigger"]) << name;
    EXPECT_EQ(bird["velocity"], json::array({0.0, 0.0})) << name;
    EXPECT_FLOAT_EQ(Y(bird), 0.5f) << name;
    EXPECT_EQ(Object(menu, "Bird0/bird")["rotation"], 0.0) << name;
  }
  json game = Dump("game.json");
  EXPECT_FALSE(Object(game, "Canvas/overPanel")["active"]) << "the next game should run on";
  EXPECT_TRUE(Object(game, "Bird0")["simulated"]);
  EXPECT_GE(std::stoi(Object(game, "Canvas/score/scoreText")["text"].get<std::string>()), 2);
}

// The menu fades out for 0.5 s after Play, its buttons still there: choices made meanwhile are
// ignored, before and after the first tap.
TEST_F(SharedScreen, ChoicesDuringTheMenusFadeOutLeaveTheGameAsItWas) {
  const std::string script = InFolder(
      "0.5 click PlayButton\n0.55 click Players3\n0.6 tap 100 300\n0.7 click Players2\n"
      "0.8 click VoiceButton\n0.9 dump @running.json\n",
      {"running.json"});
  ASSERT_EQ(Run(script, {"--seconds", "4"}), 0) << err;
  json running = Dump("running.json");
  EXPECT_TRUE(Object(running, "Bird0")["simulated"]);
  for (const char* other : {"Bird1", "Bird2"}) EXPECT_FALSE(Object(running, other)["active"]);
  json end = Dump();
  EXPECT_TRUE(Object(end, "Canvas/overPanel")["active"]) << "the one bird falls and the game ends";
  EXPECT_EQ(File("prefs.json")["model"], 1);
}

// The Play button at (270, 520): pressed and released in one frame, it leads to the ready
// screen, and only the next tap starts the game.
TEST_F(SharedScreen, PlayPressedAndReleasedInOneFrameShowsTheReadyScreen) {
  const std::string script = InFolder(
      "0.5 down 270 520\n0.5 up 270 520\n0.7 dump @ready.json\n1.0 tap 100 300\n"
      "1.1 dump @running.json\n",
      {"ready.json", "running.json"});
  ASSERT_EQ(Run(script, {"--seconds", "1.2"}), 0) << err;
  json ready = Dump("ready.json");
  EXPECT_TRUE(Object(ready, "Canvas/tut")["active"]);
  EXPECT_FALSE(Object(ready, "Bird0")["simulated"]);
  EXPECT_TRUE(Object(Dump("running.json"), "Bird0")["simulated"]);
}

// The menu marks the chosen count or voice mode; the ready screen shows the strips in play.
TEST_F(SharedScreen, MenuMarksTheChoiceAndTheReadyScreenTheStripsInPlay) {
  const std::string script = InFolder(
      "0.3 click Players2\n0.4 dump @two.json\n0.5 click VoiceButton\n0.6 dump @voice.json\n"
      "0.7 click Players2\n0.8 click PlayButton\n1.0 dump @ready.json\n",
      {"two.json", "voice.json", "ready.json"});
  ASSERT_EQ(Run(script, {"--seconds", "1.1"}), 0) << err;
  struct Case {
    const char* dump;
    const char* chosen;
  } cases[] = {{"two.json", "Players2"}, {"voice.json", "VoiceButton"}};
  for (const Case& c : cases) {
    json dump = Dump(c.dump);
    for (const char* button : {"Players1", "Players2", "Players3", "Players4", "VoiceButton"}) {
      EXPECT_EQ(Object(dump, std::string("Canvas/mainPanel/") + button + "Chosen")["active"],
                std::string(button) == c.chosen)
          << c.dump << " " << button;
    }
  }
  json ready = Dump("ready.json");
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(Object(ready, "Canvas/tut/strip" + n)["active"], i < 2) << i;
    EXPECT_EQ(Object(ready, "Canvas/tut/divider" + n)["active"], i == 1) << i;
    EXPECT_FALSE(Object(ready, "Canvas/tut/strip" + n + "/pad")["active"]) << "no controller";
  }
}

}  // namespace
}  // namespace main_scene_test
