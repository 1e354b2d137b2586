// Headless runs of the main scene steered by controllers that the script's `pad` lines connect
// and press: SDL's virtual joysticks, on the path of a real controller.
#include "app/desktop/desktop_gamepads.h"
#include "app/desktop/register_desktop.h"
#include "engine/runtime/script/script_commands.h"
#include "main_scene/scripted_run.h"

namespace main_scene_test {
namespace {

// Adds the desktop's script commands to the scripted runs, because the `pad` lines need them
// registered before a script is run.
class PadRun : public ScriptedRun {
 protected:
  void SetUp() override {
    ScriptedRun::SetUp();
    RegisterDesktop();
  }
  // The DesktopGamepads instance is shared by the whole process, so it is stopped after each test.
  void TearDown() override { DesktopGamepads::Instance().Stop(); }
};

// At 50 frames a second a dump one frame after a press sees its flap before any physics step.
TEST_F(PadRun, EachControllerFlapsItsOwnBirdAndOneWithoutABirdInPlayDoesNothing) {
  WritePrefs(R"({"model": 2})");
  // Pad 2 presses on the ready screen at 0.7, and the game must not start. Pad 0 starts it at 0.9,
  // pads 0 and 1 press together at 1.3, and pad 2 tries again during play at 1.6. Each button is
  // released before its next press, so that every press is a new one.
  const std::string script = InFolder(
      "0.2 pad 0 connect\n0.2 pad 1 connect\n0.2 pad 2 connect\n0.5 click PlayButton\n"
      "0.7 pad 2 press a\n0.72 dump @ready.json\n0.8 pad 2 release a\n"
      "0.9 pad 0 press a\n0.92 dump @started.json\n1.0 pad 0 release a\n"
      "1.3 pad 0 press a\n1.3 pad 1 press a\n1.32 dump @both.json\n"
      "1.4 pad 0 release a\n1.4 pad 1 release a\n1.6 pad 2 press a\n1.62 dump @third.json\n",
      {"ready.json", "started.json", "both.json", "third.json"});
  ASSERT_EQ(Run(script, {"--fps", "50", "--seconds", "1.7"}), 0) << err;
  json ready = Dump("ready.json");
  EXPECT_FALSE(Object(ready, "Bird0")["simulated"]) << "slot 2 has no bird in play";
  for (int slot = 0; slot < 3; ++slot) {  // the menu, still fading out, and the ready screen
    const std::string n = std::to_string(slot);
    EXPECT_TRUE(
        Object(ready, "Canvas/mainPanel/Players" + std::to_string(slot + 1) + "/pad")["active"]);
    // The ready screen shows a pad mark only for the strips of slots 0 and 1, while the menu shows
    // one for all three connected controllers.
    EXPECT_EQ(Object(ready, "Canvas/tut/strip" + n + "/pad")["active"], slot < 2) << slot;
  }
  json started = Dump("started.json");
  EXPECT_TRUE(Object(started, "Bird0")["simulated"]) << "the first press starts the game";
  // Only pad 0 has pressed so far, yet the press that starts the game makes both birds flap.
  EXPECT_EQ(Flapped(started, 2), "01");
  EXPECT_EQ(Flapped(Dump("both.json"), 2), "01");
  json third = Dump("third.json");
  // The press of pad 2 during play moves none of the three birds, and its own bird is not even
  // active.
  EXPECT_EQ(Flapped(third, 3), "");
  EXPECT_FALSE(Object(third, "Bird2")["active"]);
  EXPECT_EQ(Log().find("error: script"), std::string::npos) << Log();
}

TEST_F(PadRun, ControllersPluggedInAndOutMidGameKeepTheOthersSlots) {
  WritePrefs(R"({"model": 2})");
  // A tap starts the game here, so no controller has to. Pad 0 leaves at 0.9, and the press of pad
  // 1 at 1.0 must still reach Bird1. Pad 0 then returns at 1.2 and must find slot 0 free again, so
  // its press at 1.3 moves Bird0.
  const std::string script = InFolder(
      "0.2 pad 0 connect\n0.2 pad 1 connect\n0.5 click PlayButton\n0.7 tap 100 300\n"
      "0.9 pad 0 disconnect\n1.0 pad 1 press a\n1.02 dump @second.json\n1.1 pad 1 release a\n"
      "1.2 pad 0 connect\n1.3 pad 0 press a\n1.32 dump @back.json\n",
      {"second.json", "back.json"});
  ASSERT_EQ(Run(script, {"--fps", "50", "--seconds", "1.4"}), 0) << err;
  EXPECT_EQ(Flapped(Dump("second.json"), 2), "1");
  EXPECT_EQ(Flapped(Dump("back.json"), 2), "0");
  const std::string log = Log();
  // The newline at the end of each text makes it match only where the log line ends there.
  for (const char* line : {"\"Script pad 0\" connected: slot 0, Bird0\n",
                           "\"Script pad 1\" connected: slot 1, Bird1\n",
                           "\"Script pad 0\" removed: slot 0 is free\n"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << log;
  }
  EXPECT_EQ(log.find("error: script"), std::string::npos) << log;
}

TEST_F(PadRun, StartPlaysAndBackQuitsWithTheStoreSaved) {
  // No PlayButton click is in this script, so the ready screen at 0.5 can only come from the start
  // button.
  const std::string script = InFolder(
      "0.2 pad 0 connect\n0.4 pad 0 press start\n0.5 dump @ready.json\n0.6 pad 0 release start\n"
      "0.8 pad 0 press back\n",
      {"ready.json"});
  ASSERT_EQ(Run(script, {"--seconds", "5"}), 0) << err;
  json ready = Dump("ready.json");
  EXPECT_TRUE(Object(ready, "Canvas/tut")["active"]);
  // The run may last 5 seconds, but back is pressed at 0.8, so a time below 1 shows that the
  // button ended it.
  EXPECT_LT(Dump()["realtime"].get<double>(), 1) << "the back button quit the run";
  // This test writes no preferences itself, so it relies on the run to have stored the model.
  EXPECT_EQ(File("prefs.json")["model"], 1);
}

TEST_F(PadRun, BadPadLinesAreErrorsOfTheirLine) {
  const ScriptCommandDef* pad = ScriptCommands::Find("pad");
  ASSERT_TRUE(pad);
  struct Case {
    std::vector<std::string> args;
    const char* says;  // empty: fine
  } cases[] = {
      {{"0", "connect"}, ""},
      {{"3", "press", "start"}, ""},
      {{"1", "release", "back"}, ""},
      {{"4", "connect"}, "controller slot '4' is not one of 0 to 3"},
      {{"-1", "connect"}, "controller slot '-1'"},
      {{"0", "press", "jump"}, "no controller button named 'jump'"},
      {{"0", "press"}, "expected N connect|disconnect or N press|release BUTTON"},
      {{"0", "connect", "a"}, "expected N connect"},
      {{"0", "shake"}, "expected N connect"},
      {{"0"}, "expected N connect"},
  };
  for (const Case& c : cases) {
    ScriptCommand line;
    line.name = "pad";
    line.args = c.args;
    const std::string problem = pad->check(line);
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    // An empty text is found in every string, so the search above passes for the fine cases
    // whatever check answers. This comparison is what makes them fail on an unexpected problem.
    EXPECT_EQ(problem.empty(), std::string(c.says).empty()) << problem;
  }
  // Checked lines that meet no controller are error lines of the run.
  ASSERT_EQ(Run("0.1 pad 1 press a\n0.2 pad 1 disconnect\n0.3 pad 0 connect\n0.4 pad 0 connect\n",
                {"--seconds", "0.5"}),
            0)
      << err;
  const std::string log = Log();
  EXPECT_NE(log.find(":1: pad: slot 1 holds no controller of the script"), std::string::npos)
      << log;
  EXPECT_NE(log.find(":2: pad: slot 1 holds no controller of the script"), std::string::npos)
      << log;
  EXPECT_NE(log.find(":4: pad: slot 0 holds a controller already"), std::string::npos) << log;
}

}  // namespace
}  // namespace main_scene_test
