/*
 * Checks timed input scripts at two levels. ParseScript is called directly on text, to check the
 * order and arguments of the commands it yields and the message for each kind of bad line. Whole
 * runs then go through RunInProcess, which takes the script by path and is judged by its exit
 * code, its error text and the files it leaves in a scratch folder. Commands live in a registry
 * shared by the parser, the help text and the runner, so one registered here shows up in all
 * three.
 */
#include "engine/runtime/script/script.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app_test_support.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/script/script_commands.h"
#include "test_scene.h"

namespace {

TEST(Script, SkipsCommentsAndBlankLinesAndOrdersByTime) {
  Script script;
  std::string problem;
  ASSERT_TRUE(
      ParseScript("# a script\n\n2 quit\r\n  0.5   tap 10 20  # press\n"
                  "0.5 type NameField  two  words # not typed\n\t\n1e-1 key back\n",
                  "s.txt", script, problem))
      << problem;
  ASSERT_EQ(script.commands.size(), 4u);
  std::vector<std::pair<std::string, int>> order;
  for (const ScriptCommand& c : script.commands) order.emplace_back(c.name, c.line);
  // The times are 0.1, 0.5, 0.5 and 2. The two commands at 0.5 keep their order in the text, so
  // the sort must be stable.
  EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{
                       {"key", 7}, {"tap", 4}, {"type", 5}, {"quit", 3}}));
  EXPECT_EQ(script.commands[1].args, (std::vector<std::string>{"10", "20"}));
  // TextAfter(1) gives the raw text behind the first argument. The double space inside it stays,
  // while the spaces before it and the comment behind it go; joining the split arguments would
  // lose the inner space.
  EXPECT_EQ(script.commands[2].TextAfter(1), "two  words");
  EXPECT_EQ(script.commands[2].args[0], "NameField");
}

struct BadLine {
  std::string text;
  int line;
  // A part of the message is enough, so a row can leave out the wording it does not care about.
  std::string says;
};

// GoogleTest finds this by its name and signature and uses it to show the failing row as its
// script text.
void PrintTo(const BadLine& b, std::ostream* os) { *os << "'" << b.text << "'"; }

class BadScriptLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLineTest, NamesTheFileAndLine) {
  Script script;
  std::string problem;
  EXPECT_FALSE(ParseScript(GetParam().text, "s.txt", script, problem));
  // rfind with position 0 matches only at the start, so the message has to open with the file and
  // line.
  EXPECT_EQ(problem.rfind("script s.txt:" + std::to_string(GetParam().line) + ": ", 0), 0u)
      << problem;
  EXPECT_NE(problem.find(GetParam().says), std::string::npos) << problem;
}

// Rows with several lines prove that the reported line is the bad one: in "1 quit # fine\n2 quit
// please" the first is accepted and the second refused. The lone \x80 is a UTF-8 continuation byte
// with no lead byte before it.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScriptLineTest,
    testing::Values(BadLine{"0.5 jump", 1, "unknown command 'jump'"},
                    BadLine{"# c\n\nsoon tap 1 2", 3, "bad time 'soon'"},
                    BadLine{"1 quit\n-1 tap 1 2", 2, "bad time '-1'"},
                    BadLine{"inf quit", 1, "bad time"}, BadLine{"1", 1, "missing command"},
                    BadLine{"1 tap 10", 1,
                            "tap: expected 2 or 3 arguments, got 1 (usage: tap X Y [N])"},
                    BadLine{"1 down ten 20", 1, "'ten' is not a number"},
                    BadLine{"1 up 1 2 3 4", 1, "up: expected 2 or 3 arguments"},
                    BadLine{"1 down 1 2 10", 1, "pointer '10' is not a whole number from 0 to 9"},
                    BadLine{"1 tap 1 2 1.5", 1, "pointer '1.5'"},
                    BadLine{"1 click", 1, "click: expected 1 argument"},
                    BadLine{"1 click A B", 1, "click: expected 1 argument, got 2"},
                    BadLine{"1 type", 1, "type: expected at least 1 argument"},
                    BadLine{"1 key home", 1, "key: expected back, got 'home'"},
                    BadLine{"1 focus", 1, "focus: expected out or in"},
                    BadLine{"1 pause now", 1, "pause: expected 0 arguments"},
                    BadLine{"1 clock +1h", 1, "'+1h' is not a number"},
                    BadLine{"1 clock -9.3e9", 1, "clock: a jump of '-9.3e9' seconds is out of"},
                    BadLine{"1 tap 1 16777217", 1, "pixel '16777217' is out of range"},
                    BadLine{"1 up -16777217 1", 1, "pixel '-16777217' is out of range"},
                    BadLine{"1 type NameField ok\x80", 1, "type: the text is not UTF-8"},
                    BadLine{"1 type NameField \xed\xa0\x80", 1, "not UTF-8"},  // a surrogate
                    BadLine{"1 dump", 1, "dump"},
                    BadLine{"1 quit # fine\n2 quit please", 2, "quit"},
                    BadLine{"1 ad", 1, "ad: expected close, click, fill on|off or playfail"},
                    BadLine{"1 ad skip", 1, "got 'skip'"},
                    BadLine{"1 ad close now", 1, "ad: close takes nothing after it"},
                    BadLine{"1 ad fill yes", 1, "ad: fill: expected on or off"},
                    BadLine{"1 ad playfail", 1, "ad: playfail: expected on or off"}));

// A bad line stops the run before anything happens: exit 2, nothing written.
TEST(Script, BadLineOrMissingFileIsExitTwoWithNothingWritten) {
  RegisterRunnerTestScene();
  std::string dir = ScratchDir();
  std::string scripts = dir + "/scripts";
  std::filesystem::create_directories(scripts);
  WriteText(scripts + "/bad.txt", "0.1 click CountButton\n0.2 tap 1\n");
  // Three ways to fail: a bad line, a file that does not exist, and a folder given as the script.
  for (const std::string& script : {scripts + "/bad.txt", scripts + "/none.txt", scripts}) {
    RunResult r =
        RunInProcess({"--headless", "--scene", "RunnerTest", "--script", script, "--prefs",
                      dir + "/p.json", "--log", dir + "/log.txt", "--dump", dir + "/d.json"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind("hoverbirds: script " + script, 0), 0u) << r.err;
    // The only newline is the last character, so the message is one line. An empty text would give
    // npos on both sides; the prefix check above rules that out.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"scripts"});
  }
  EXPECT_NE(RunInProcess({"--headless", "--script", scripts + "/bad.txt"}).err.find("bad.txt:2:"),
            std::string::npos);
}

// Commands registered by other parts are checked at parse time and run like the built-in ones.
TEST(Script, RegisteredCommandsAreCheckedAndRun) {
  // The handler leaves its argument in the preferences, which the run below writes to p.json,
  // where the test can see that it ran.
  ScriptCommands::Register({"autopilot", "autopilot on|off", "the scene plays by itself",
                            ScriptCommands::OneOf({"on", "off"}),
                            [](const ScriptCommand& c, ScriptContext&) {
                              engine::Prefs::SetString("autopilotCommand", c.args[0]);
                            }});
  Script script;
  std::string problem;
  EXPECT_FALSE(ParseScript("1 autopilot maybe", "s.txt", script, problem));
  EXPECT_NE(problem.find("expected on or off, got 'maybe'"), std::string::npos) << problem;
  EXPECT_NE(RunInProcess({"--help"}).out.find("autopilot on|off"), std::string::npos);

  RegisterRunnerTestScene();
  std::string dir = ScratchDir();
  WriteText(dir + "/s.txt", "0.1 autopilot on\n");
  // The command is due at 0.1 s, well inside the 0.5 s run.
  RunResult r = RunInProcess({"--headless", "--scene", "RunnerTest", "--seconds", "0.5", "--script",
                              dir + "/s.txt", "--prefs", dir + "/p.json"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(ReadJson(dir + "/p.json")["autopilotCommand"], "on");
}

}  // namespace
