// What a hostile user hands the game: bytes that are not UTF-8, numbers out of range, a store
// nested without end, an ad configuration that is a folder or a pipe, the time tool saving
// beside a running game. Each on the real executables.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/runner/state_dump.h"
#include "app_test_support.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/script/script.h"
#include "test_scene.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct HostileLine {
  const char* name;
  std::string line;
  const char* says;
};

void PrintTo(const HostileLine& c, std::ostream* os) { *os << c.name; }

class HostileScriptLine : public testing::TestWithParam<HostileLine> {};

// Refused before the run: exit 2, the line named, nothing written.
TEST_P(HostileScriptLine, IsABadLineOfTheGame) {
  const std::string dir = ScratchDir(), out = dir + "/out";
  fs::create_directories(out);
  WriteText(dir + "/s.txt", "0.5 quit\n" + GetParam().line + "\n");
  for (const char* program : {"hoverbirds", "hoverbirds-settings"}) {
    SCOPED_TRACE(program);
    RunResult r = RunProcess(program,
                             {"--headless", "--script", dir + "/s.txt", "--prefs", out + "/p.json",
                              "--dump", out + "/d.json"},
                             dir);
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err.rfind(std::string(program) + ": script " + dir + "/s.txt:2: ", 0), 0u)
        << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    EXPECT_TRUE(FilesIn(out).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostileScriptLine,
    testing::Values(
        HostileLine{"TypedBytesThatAreNotUtf8", "1 type adInput b\xff\xfe", "not UTF-8"},
        HostileLine{"TypedOverlongSlash", "1 type adInput \xc0\xaf", "not UTF-8"},
        HostileLine{"TapFarOffScreen", "1 tap 3e9 5", "pixel '3e9' is out of range"},
        HostileLine{"PressFarAbove", "1 down 5 -1e20", "pixel '-1e20' is out of range"},
        HostileLine{"ClockJumpPastItsYears", "1 clock +9.3e9", "out of range"},
        HostileLine{"ClockJumpBack", "1 clock -1e300", "out of range"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileScriptLine, ValuesAtTheEdgesOfTheirRangesAreFine) {
  Script script;
  std::string problem;
  EXPECT_TRUE(ParseScript("1 tap 16777216 -16777216 9\n1 clock -9.2e9\n1 clock +9.2e9\n"
                          "1 type NameField 中文 \xf4\x8f\xbf\xbf\n",
                          "s.txt", script, problem))
      << problem;
}

// A jump that passes the check but would carry the clock out of its years is refused as the
// run gets to it: an error line, and the clock stays.
TEST(ClockJump, BeyondTheClocksYearsLeavesItWhereItIs) {
  RegisterRunnerTestScene();
  const std::string dir = ScratchDir();
  WriteText(dir + "/s.txt", "1 clock +9e9\n2 dump " + dir + "/d.json\n");
  RunResult r = RunInProcess({"--headless", "--scene", "RunnerTest", "--fps", "10", "--seconds",
                              "3", "--clock", "2024-03-19T07:49:04", "--script", dir + "/s.txt",
                              "--prefs", dir + "/p.json", "--log", dir + "/log.txt"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string log = ReadText(dir + "/log.txt");
  EXPECT_NE(log.find("error: script " + dir + "/s.txt:1: clock: the device clock would leave "
                     "the years 1678 to 2261; it stays where it is"),
            std::string::npos)
      << log;
  EXPECT_EQ(ReadJson(dir + "/d.json")["prefs"]["wall"], "2024-03-19T07:49:06.000");
}

// An object named, or a label holding, bytes that are not UTF-8 still gives a dump that is JSON.
TEST(StateDumpText, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
  const std::string dir = ScratchDir();
  engine::Scene scene;
  scene.Create("odd\xff\xfename");
  std::string problem;
  ASSERT_TRUE(WriteStateDump(scene, dir + "/d.json", problem)) << problem;
  const json dump = ReadJson(dir + "/d.json");
  EXPECT_EQ(dump["objects"][0]["name"], "odd\xef\xbf\xbd\xef\xbf\xbdname");
}

struct OddConfig {
  const char* name;
  bool option;  // named by --ad-config; else the user's $XDG_CONFIG_HOME/hoverbirds/ads.json
  const char* kind;
  void (*make)(const std::string& at);
};

void PrintTo(const OddConfig& c, std::ostream* os) { *os << c.name; }

void MakeFolder(const std::string& at) {
  fs::create_directories(at);
  WriteText(at + "/ads.json", "{}");
}
void MakePipe(const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }
void MakeLinkToFolder(const std::string& at) {
  MakeFolder(at + ".d");
  fs::create_symlink(at + ".d", at);
}

class OddAdConfig : public testing::TestWithParam<OddConfig> {};

// A configuration that is no regular file is never opened (a pipe would block the start): an
// error line says why, and the game starts on the shipped one.
TEST_P(OddAdConfig, IsPassedOverForTheShippedOne) {
  const std::string dir = ScratchDir();
  const std::string at =
      GetParam().option ? dir + "/mine.json" : dir + "/config/hoverbirds/ads.json";
  fs::create_directories(fs::path(at).parent_path());
  GetParam().make(at);
  std::vector<std::string> args = {"--headless", "--seconds", "1.5", "--dump", dir + "/d.json",
                                   "--prefs", dir + "/p.json"};
  if (GetParam().option) args.insert(args.end(), {"--ad-config", at});
  RunResult r = RunProcess("hoverbirds", args, dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("error: ad configuration " + at + " is " + GetParam().kind +
                       ", not a regular file; reading the shipped configuration instead\n"),
            std::string::npos)
      << r.err;
  const json ads = ReadJson(dir + "/d.json")["ads"];
  EXPECT_TRUE(ads["initialised"]) << ads.dump();
  EXPECT_NE(ads["placements"].dump().find(ShippedRewardedPlacement()), std::string::npos)
      << ads.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Table, OddAdConfig,
    testing::Values(OddConfig{"OptionFolder", true, "a folder", MakeFolder},
                    OddConfig{"OptionPipe", true, "a pipe", MakePipe},
                    OddConfig{"UserFolder", false, "a folder", MakeFolder},
                    OddConfig{"UserPipe", false, "a pipe", MakePipe},
                    OddConfig{"UserLinkToAFolder", false, "a folder", MakeLinkToFolder}),
    [](const auto& info) { return std::string(info.param.name); });

// A store nested without end is kept aside as an unreadable one is; the game starts and saves.
TEST(DeepStore, IsKeptAsideAndTheGameStarts) {
  const std::string dir = ScratchDir(), prefs = dir + "/p.json";
  const std::string deep = "{\"a\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
  WriteText(prefs, deep);
  RunResult r = RunProcess("hoverbirds", {"--headless", "--seconds", "0.5", "--prefs", prefs}, dir);
  ASSERT_EQ(r.code, 0) << r.err.substr(0, 400);
  EXPECT_NE(r.err.find("is unreadable (nested deeper than 100 levels); kept as " + prefs +
                       ".unreadable-1"),
            std::string::npos)
      << r.err.substr(0, 400);
  EXPECT_EQ(ReadText(prefs + ".unreadable-1"), deep);
  EXPECT_TRUE(ReadJson(prefs)["userId"].is_string());
}

// The store holds the user's id: the game makes it readable by its user alone.
TEST(StoreFile, TheGameCreatesItPrivate) {
  const std::string dir = ScratchDir();
  RunResult r = RunProcess("hoverbirds", {"--headless", "--seconds", "0.5"}, dir);
  ASSERT_EQ(r.code, 0) << r.err;
  struct stat info {};
  ASSERT_EQ(::stat((dir + "/xdg/hoverbirds/prefs.json").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

// The time tool saves a moment while the game runs; the game's save at quit keeps it, and the
// game's own entries are there beside it.
TEST(StoreWriters, TheTimeToolsSaveSurvivesTheGamesQuit) {
  const std::string dir = ScratchDir(), prefs = dir + "/p.json";
  WriteText(prefs, R"({"bestScore": 12})");
  ChildProcess game("hoverbirds", {"--headless", "--seconds", "1e9", "--prefs", prefs}, dir);
  ASSERT_TRUE(game.WaitForHandler(SIGTERM));  // the store is open, the run under way
  RunResult tool = RunProcess("hoverbirds-time", {"save", "90", "--prefs", prefs}, dir);
  ASSERT_EQ(tool.code, 0) << tool.err;
  const std::string saved = tool.err.substr(0, 14);
  ASSERT_EQ(::kill(game.pid(), SIGTERM), 0);
  RunResult r = game.Wait();
  ASSERT_EQ(r.code, 0) << r.err;
  const json store = ReadJson(prefs);
  EXPECT_EQ(store.value("SavedTime", ""), saved) << store.dump();
  EXPECT_EQ(store["bestScore"], 12);
  EXPECT_TRUE(store["userId"].is_string());
}

}  // namespace
