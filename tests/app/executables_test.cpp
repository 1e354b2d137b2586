/*
 * Runs the built executables as child processes and checks what a shell would see: help text, exit
 * codes, and the preferences and dump files left behind. Refused starts must leave no files, while
 * a finished run must write both. The signal tests start an all but endless run, wait for its
 * handler, send the signal and then collect the result.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>

#include "app_test_support.h"

namespace {

const char* const kPrograms[] = {"hoverbirds", "hoverbirds-settings"};

TEST(Executables, HelpNamesTheBuild) {
  std::string dir = ScratchDir();
  RunResult store = RunProcess("hoverbirds", {"--help"}, dir);
  EXPECT_EQ(store.code, 0);
  EXPECT_NE(store.out.find("usage: hoverbirds [options]"), std::string::npos) << store.out;
  EXPECT_NE(store.out.find("store build"), std::string::npos);
  RunResult settings = RunProcess("hoverbirds-settings", {"--help"}, dir);
  EXPECT_EQ(settings.code, 0);
  EXPECT_NE(settings.out.find("settings build"), std::string::npos);
}

TEST(Executables, ExitCodesOfBadInputAndOfARun) {
  for (const char* program : kPrograms) {
    SCOPED_TRACE(program);
    // Emptied for each program, so the second finds none of the first one's files.
    std::string dir = ScratchDir();
    // A folder of its own, because the script and the captured output land in the parent and would
    // spoil the emptiness check.
    std::string out = dir + "/out";
    std::filesystem::create_directories(out);
    // A tap with one coordinate, which the script parser must refuse.
    WriteText(dir + "/bad.txt", "1 tap 1\n");
    std::vector<std::string> files = {"--prefs", out + "/p.json", "--dump", out + "/d.json"};
    auto with = [&](std::vector<std::string> args) {
      args.insert(args.end(), files.begin(), files.end());
      return args;
    };
    EXPECT_EQ(RunProcess(program, with({"--headless", "--fps", "abc"}), dir).code, 2);
    EXPECT_EQ(RunProcess(program, with({"--headless", "--script", dir + "/bad.txt"}), dir).code, 2);
    // Without --headless the game needs a display, and the child environment has none.
    RunResult windowed = RunProcess(program, with({}), dir);
    EXPECT_EQ(windowed.code, 2);
    EXPECT_NE(windowed.err.find("xvfb-run"), std::string::npos) << windowed.err;
    // Covers all three refused starts above; the run below then writes to the same paths.
    EXPECT_TRUE(FilesIn(out).empty());

    RunResult run = RunProcess(program, with({"--headless", "--seconds", "0.5"}), dir);
    EXPECT_EQ(run.code, 0) << run.err;
    nlohmann::json dump = ReadJson(out + "/d.json");
    EXPECT_EQ(dump["scene"], "Main");
    EXPECT_NEAR(dump["realtime"].get<double>(), 0.5, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(out + "/p.json"));
  }
}

// The parameter is the signal number to send.
class QuitSignal : public testing::TestWithParam<int> {};

// A signal ends a long headless run cleanly: exit 0, the preferences saved, the dump written.
TEST_P(QuitSignal, EndsTheRunCleanly) {
  std::string dir = ScratchDir();
  WriteText(dir + "/p.json", R"({"bestScore":12})");
  ChildProcess game(
      "hoverbirds",
      {"--headless", "--seconds", "1e9", "--prefs", dir + "/p.json", "--dump", dir + "/d.json"},
      dir);
  // Sent before the handler is in place, SIGTERM would kill the child by default and Wait would
  // report 143.
  ASSERT_TRUE(game.WaitForHandler(GetParam()));
  ASSERT_EQ(::kill(game.pid(), GetParam()), 0);
  RunResult r = game.Wait();
  EXPECT_EQ(r.code, 0) << r.err;
  // Saved anew: the compact file comes back in the store's own layout, the entry kept.
  EXPECT_EQ(ReadText(dir + "/p.json").rfind("{\n  \"bestScore\": 12", 0), 0u);
  EXPECT_EQ(ReadJson(dir + "/p.json")["bestScore"], 12);
  nlohmann::json dump = ReadJson(dir + "/d.json");
  // Shows that the signal, not the time limit, ended the run.
  EXPECT_LT(dump["realtime"].get<double>(), 1e9);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, testing::Values(SIGTERM, SIGINT, SIGHUP));

}  // namespace
