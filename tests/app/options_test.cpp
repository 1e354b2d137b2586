/*
 * Checks command line handling at two levels: ParseRunOptions directly for the parsed values, and
 * whole runs through RunInProcess for exit codes, messages and the files left behind. The table of
 * bad options feeds one parameterized test, which adds each case to an otherwise valid command
 * line. The runs need the test scene registered first, or --scene would fail before the option
 * under test matters.
 */
#include <gtest/gtest.h>

#include "app/runner/run_options.h"
#include "app_test_support.h"
#include "test_scene.h"

namespace {

// Covers both spellings of a value: --fps=30 joined by an equals sign, and the others as a
// separate argument.
TEST(RunOptions, ReadsEveryOption) {
  RunOptions o;
  std::string problem;
  ASSERT_TRUE(ParseRunOptions(
      {"--headless", "--script",    "s.txt",   "--seconds", "2.5",     "--fps=30",
       "--screen",   "720x1280",    "--scene", "Other",     "--prefs", "p.json",
       "--log",      "l.txt",       "--seed",  "42",        "--clock", "2024-03-19T07:49:04.250",
       "--debug",    "--autopilot", "--dump",  "d.json",    "--ad-config", "ads.json",
       "--ad-viewer", "skip"},
      o, problem))
      << problem;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scriptPath, "s.txt");
  EXPECT_EQ(o.seconds, 2.5);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.screenWidth, 720);
  EXPECT_EQ(o.screenHeight, 1280);
  EXPECT_EQ(o.scene, "Other");
  EXPECT_EQ(o.prefsPath, "p.json");
  EXPECT_EQ(o.logPath, "l.txt");
  EXPECT_EQ(o.seed, 42u);
  ASSERT_TRUE(o.clock);
  EXPECT_EQ(o.clock->hour, 7);
  EXPECT_EQ(o.clock->millisecond, 250);
  EXPECT_TRUE(o.debug);
  EXPECT_TRUE(o.autopilot);
  EXPECT_EQ(o.dumpPath, "d.json");
  EXPECT_EQ(o.adConfigPath, "ads.json");
  EXPECT_EQ(o.adViewer, mediation::ViewerMode::Skip);
  EXPECT_FALSE(o.help);
}

TEST(RunOptions, TimeLimitIsThirtySecondsHeadlessAndNoneInAWindow) {
  RunOptions o;
  EXPECT_FALSE(o.timeLimit());
  o.headless = true;
  EXPECT_EQ(o.timeLimit(), 30);
  // An explicit zero counts as a set limit and must not fall back to the 30 second default.
  o.seconds = 0;
  EXPECT_EQ(o.timeLimit(), 0);
}

// A case for the table below: the arguments to add and the text expected in the error message.
struct BadOptions {
  std::vector<std::string> args;
  std::string named;  // what the message must name
};

// gtest finds this by overload and uses it to show the parameter, which would otherwise be printed
// as raw bytes.
void PrintTo(const BadOptions& b, std::ostream* os) {
  for (const std::string& a : b.args) *os << "'" << a << "' ";
}

class BadOptionsTest : public testing::TestWithParam<BadOptions> {};

// A bad option: exit 2, one line naming it, and nothing written: no log, no preferences, no dump.
TEST_P(BadOptionsTest, ExitsWithTwoNamingTheOptionAndWritesNothing) {
  RegisterRunnerTestScene();
  std::string dir = ScratchDir();
  std::vector<std::string> args = {"--headless",     "--scene",       "RunnerTest",
                                   "--prefs",        dir + "/p.json", "--log",
                                   dir + "/log.txt", "--dump",        dir + "/d.json"};
  // The case goes last, so a lone --fps really has nothing after it, and the case with --scene
  // Nowhere comes after the valid --scene.
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  RunResult r = RunInProcess(args);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.err.rfind("hoverbirds: ", 0), 0u) << r.err;
  EXPECT_NE(r.err.find(GetParam().named), std::string::npos) << r.err;
  // The first newline must also be the last character, so the message is a single line. An empty
  // message would pass here, because npos equals 0 - 1, but the prefix check above rules that out.
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  EXPECT_TRUE(FilesIn(dir).empty());
}

// Cases that name only the option leave the wording open; longer texts pin it. The clock years
// 1677 and 2262 lie just outside the accepted range, whose end years 1678 and 2261 are run in
// run_test.cpp. With --script --debug, the second option must not be swallowed as the script's
// path.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptionsTest,
    testing::Values(
        BadOptions{{"--bogus"}, "unknown option --bogus"},
        BadOptions{{"stray"}, "unexpected argument 'stray'"},
        BadOptions{{"--fps"}, "--fps: missing value"}, BadOptions{{"--fps", "0"}, "--fps"},
        BadOptions{{"--fps", "-1"}, "--fps"}, BadOptions{{"--fps", "abc"}, "--fps"},
        BadOptions{{"--fps", "2.5"}, "--fps"}, BadOptions{{"--fps", "99999999999"}, "--fps"},
        BadOptions{{"--seconds", "-1"}, "--seconds"}, BadOptions{{"--seconds", "nan"}, "--seconds"},
        BadOptions{{"--screen", "540"}, "--screen"}, BadOptions{{"--screen", "0x960"}, "--screen"},
        BadOptions{{"--screen", "540x960x2"}, "--screen"},
        BadOptions{{"--screen", "x960"}, "--screen"},
        BadOptions{{"--clock", "2024-13-01T00:00:00"}, "--clock"},
        BadOptions{{"--clock", "tomorrow"}, "--clock"},
        BadOptions{{"--clock", "1677-12-31T23:59:59"}, "--clock: the device clock holds"},
        BadOptions{{"--clock", "2262-01-01T00:00:00"}, "--clock: the device clock holds"},
        BadOptions{{"--clock", "0001-01-01T00:00:00"}, "--clock: the device clock holds"},
        BadOptions{{"--clock", "9999-12-31T23:59:59"}, "--clock: the device clock holds"},
        BadOptions{{"--seed", "-3"}, "--seed"},
        BadOptions{{"--scene", "Nowhere"}, "--scene: no scene named 'Nowhere'"},
        BadOptions{{"--headless=yes"}, "--headless: takes no value"},
        BadOptions{{"--script", "--debug"}, "--script: missing value"},
        BadOptions{{"--log", ""}, "--log"},
        BadOptions{{"--ad-viewer", "person"}, "--ad-viewer: expected watch or skip"},
        BadOptions{{"--ad-config"}, "--ad-config: missing value"}));

// The log's parent folder does not exist and must not be created. The preferences path is usable,
// yet nothing may be written there either.
TEST(RunOptions, AnUnopenableLogIsABadOptionToo) {
  RegisterRunnerTestScene();
  std::string dir = ScratchDir();
  RunResult r = RunInProcess({"--headless", "--scene", "RunnerTest", "--prefs", dir + "/p.json",
                              "--log", dir + "/missing/log.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("--log: cannot open"), std::string::npos) << r.err;
  EXPECT_TRUE(FilesIn(dir).empty());
}

TEST(RunOptions, HelpListsEveryOptionAndScriptCommand) {
  RunResult r = RunInProcess({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.err.empty());
  // Commands are searched for together with their argument forms, so a changed usage text fails
  // here as well as a missing entry.
  for (const char* word :
       {"--headless", "--script",     "--seconds",  "--fps",   "--screen",    "--scene",
        "--prefs",    "--log",        "--seed",     "--clock", "--debug",     "--dump",
        "--help",     "tap X Y [N]",  "down X Y [N]", "up X Y [N]",  "click NAME",  "type NAME TEXT",
        "key back",   "focus out|in", "pause",      "resume",  "clock +S|-S", "dump PATH",
        "quit",       "xvfb-run",     "store build",
        "--ad-config", "--ad-viewer watch|skip", "ad close|click|fill on|off|playfail on|off"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
  // The second argument is isTapTap; false turns the help's "store build" into "settings build".
  EXPECT_NE(RunInProcess({"--help"}, false).out.find("settings build"), std::string::npos);
}

}  // namespace
