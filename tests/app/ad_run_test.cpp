// Runs with ads: the SDK comes from the ad configuration and follows the run's real time, so
// scripted ad events give the same run every time; a bad configuration leaves ads off and the
// game on; the app key shows nowhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "ad_showcase_config.h"
#include "ad_showcase_scene.h"
#include "app_test_support.h"

namespace {

namespace fs = std::filesystem;

class AdRun : public testing::Test {
 protected:
  void SetUp() override {
    RegisterAdShowcaseScene();
    dir = ScratchDir();
    config = dir + "/ads.json";
    ad_showcase::WriteConfig(config);
  }

  // A headless run of the showcase with SCRIPT; the log, the dump and the preferences are
  // written afresh each time, to the same paths.
  RunResult Run(const std::string& script, std::vector<std::string> extra = {}) {
    WriteText(dir + "/script.txt", script);
    // A file left by an earlier run could otherwise pass for the output of a run that wrote none.
    // Removing a missing file is no error.
    for (const char* file : {"/log.txt", "/dump.json", "/prefs.json"}) fs::remove(dir + file);
    // Seed, clock and length are fixed, so runs with the same script can be compared byte for
    // byte. All paths stay in the scratch directory, so the user's own preferences are not
    // touched.
    std::vector<std::string> args = {"--headless",
                                     "--scene",
                                     "AdShowcase",
                                     "--seconds",
                                     "8",
                                     "--seed",
                                     "11",
                                     "--clock",
                                     "2024-03-19T07:49:04",
                                     "--ad-config",
                                     config,
                                     "--script",
                                     dir + "/script.txt",
                                     "--log",
                                     dir + "/log.txt",
                                     "--dump",
                                     dir + "/dump.json",
                                     "--prefs",
                                     dir + "/prefs.json"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunInProcess(args);
  }

  std::string dir, config;
};

TEST_F(AdRun, ScriptedAdEventsGiveTheSameDumpAndLogEveryRun) {
  // Each line is a time in seconds and a command. The click at 0.9 meets the first video, closed
  // at 1.2; playfail is on from 1.0 to 2.5, so a video started in between fails; fill is off from
  // 4.0 to 7.0, so the banner's refresh finds no ad. The dump at 5.0 catches the state in the
  // middle of that.
  const std::string script =
      "0.9 ad click\n1.0 ad playfail on\n1.2 ad close\n2.5 ad playfail off\n4.0 ad fill off\n"
      "5.0 dump " +
      dir + "/mid.json\n7.0 ad fill on\n";
  std::string firstDump, firstMid, firstLog;
  for (int run = 0; run < 3; ++run) {
    RunResult r = Run(script);
    ASSERT_EQ(r.code, 0) << r.err;
    std::string dump = ReadText(dir + "/dump.json"), mid = ReadText(dir + "/mid.json");
    std::string log = ReadText(dir + "/log.txt");
    // The first run is the reference. Its log is checked for the click, the failure and the
    // missing fill, since equal runs prove little if the scripted events had no effect.
    if (run == 0) {
      nlohmann::json ads = ReadJson(dir + "/dump.json")["ads"];
      ASSERT_TRUE(ads.is_object()) << dump;
      EXPECT_EQ(ads["initialised"], true) << dump;
      EXPECT_NE(log.find("rewarded onAdClick"), std::string::npos) << log;
      EXPECT_NE(log.find("rewarded onAdVideoFail"), std::string::npos) << "playfail: " << log;
      EXPECT_NE(log.find("banner onAdAutoRefreshFail"), std::string::npos) << "no fill: " << log;
      firstDump = dump, firstMid = mid, firstLog = log;
      continue;
    }
    EXPECT_EQ(dump, firstDump) << "run " << run;
    EXPECT_EQ(mid, firstMid) << "run " << run;
    EXPECT_EQ(log, firstLog) << "run " << run;
  }
}

// A missing object gives a text naming the path, so a comparison fails with a readable reason; an
// object without text gives an empty string.
std::string TextOf(const nlohmann::json& dump, const std::string& path) {
  for (const nlohmann::json& o : dump["objects"]) {
    if (o["path"] == path) return o.value("text", "");
  }
  return "(no " + path + ")";
}

// A video takes every press; a banner the presses inside it; the rest reach the game.
TEST_F(AdRun, TheGameGetsNoPressWhileAVideoShowsNorThoseAnAdTakes) {
  // The tap at 1.0 goes to the video, those at 1.5 and 2.5 reach the game and the one at 2.0 lies
  // on the banner, so the label reads 2. Fill goes off before the close, so that no newly filled
  // video covers the later taps.
  RunResult r =
      Run("1.0 tap 270 300\n1.1 ad fill off\n1.2 ad close\n1.5 tap 270 300\n"
          "2.0 tap 270 860\n2.5 tap 270 300\n3.0 dump " +
          dir + "/mid.json\n");
  ASSERT_EQ(r.code, 0) << r.err;
  nlohmann::json mid = ReadJson(dir + "/mid.json");
  EXPECT_EQ(TextOf(mid, "Canvas/Taps"), "2") << mid.dump();
  const std::string log = ReadText(dir + "/log.txt");
  EXPECT_LT(log.find("rewarded onAdVideoStart"), log.find("rewarded onAdVideoClose")) << log;
  EXPECT_NE(log.find("banner onAdClick"), std::string::npos) << log;
}

// A second finger on the banner is the ad's, down to its release; the primary pointer plays on,
// and a second finger elsewhere is no primary tap.
TEST_F(AdRun, ASecondPointerOnTheBannerIsTheAdsWhileThePrimaryPlaysOn) {
  // The last number is the pointer, and without it the primary one is meant. Pointer 1 goes down
  // on the banner and comes up at 270 300, outside it, yet that release still belongs to the ad.
  // Pointer 1 then taps at the same place without counting, so just the primary tap at 2.1 is
  // left: 1.
  RunResult r =
      Run("1.1 ad fill off\n1.2 ad close\n2.0 down 270 860 1\n2.1 tap 270 300\n"
          "2.2 up 270 300 1\n2.3 tap 270 300 1\n2.5 dump " +
          dir + "/mid.json\n");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(TextOf(ReadJson(dir + "/mid.json"), "Canvas/Taps"), "1");
  const std::string log = ReadText(dir + "/log.txt");
  EXPECT_NE(log.find("banner onAdClick"), std::string::npos) << log;
}

struct Viewer {
  std::vector<std::string> args;
  bool rewarded;
};

class AdViewerTest : public AdRun, public testing::WithParamInterface<Viewer> {};

// Watched to its end a video earns its reward before it closes; skipped, it closes unrewarded.
TEST_P(AdViewerTest, ClosesTheVideoItself) {
  // The script is empty, so nothing but the simulated viewer can close the video.
  RunResult r = Run("", GetParam().args);
  ASSERT_EQ(r.code, 0) << r.err;
  std::string log = ReadText(dir + "/log.txt");
  std::size_t close = log.find("rewarded onAdVideoClose");
  ASSERT_NE(close, std::string::npos) << log;
  std::size_t reward = log.find("rewarded onReward");
  // close is known to be found, so a missing reward, as npos, fails the comparison; for a skipped
  // video npos is exactly what is wanted.
  if (GetParam().rewarded) {
    EXPECT_LT(reward, close) << log;
  } else {
    EXPECT_EQ(reward, std::string::npos) << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, AdViewerTest,
                         testing::Values(Viewer{{}, true}, Viewer{{"--ad-viewer", "watch"}, true},
                                         Viewer{{"--ad-viewer", "skip"}, false}));

struct BadConfig {
  const char* name;
  std::string text;  // empty: no file
  const char* says;
};

// Found by the test framework through the argument's type, so it has to stay in the same
// namespace; it prints the name in place of raw bytes.
void PrintTo(const BadConfig& b, std::ostream* os) { *os << b.name; }

class BadAdConfigTest : public AdRun, public testing::WithParamInterface<BadConfig> {};

// One error line naming the file and the field, ads off, and the scene plays to its end.
TEST_P(BadAdConfigTest, LeavesAdsOffAndTheGameOn) {
  // SetUp wrote a good file; it goes first, so the case with empty text runs with no file at all.
  fs::remove(config);
  if (!GetParam().text.empty()) WriteText(config, GetParam().text);
  RunResult r = Run("");
  ASSERT_EQ(r.code, 0) << r.err;
  std::string log = ReadText(dir + "/log.txt");
  std::size_t line = log.find("error: ad configuration " + config);
  ASSERT_NE(line, std::string::npos) << log;
  // Cut to the one line, from its start to the line break, so that the expected words cannot be
  // found elsewhere in the log.
  EXPECT_NE(log.substr(line, log.find('\n', line) - line).find(GetParam().says), std::string::npos)
      << log;
  int errorLines = 0;
  // The step past each match keeps find from returning the same place again; the loop ends at
  // npos. One match means the failure is reported once, not on each ad request.
  for (std::size_t at = 0; (at = log.find("error:", at)) != std::string::npos; ++at) ++errorLines;
  EXPECT_EQ(errorLines, 1) << log;
  nlohmann::json dump = ReadJson(dir + "/dump.json");
  EXPECT_EQ(dump["ads"]["initialised"], false) << dump.dump();
  EXPECT_NEAR(dump["realtime"].get<double>(), 8, 0.02) << "the scene ran to the end";
}

// Three stages fail in turn: opening the file, parsing it, and checking a field of well-formed
// JSON.
INSTANTIATE_TEST_SUITE_P(
    Table, BadAdConfigTest,
    testing::Values(BadConfig{"missing", "", "cannot be read"},
                    BadConfig{"notJson", "{ appId: ", "not JSON"},
                    BadConfig{"shortKey", R"({"appId": "a0123456789abc", "appKey": "12ab"})",
                              "\"appKey\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The key is a credential: a debug run writes it to no log line, dump or label.
TEST_F(AdRun, TheAppKeyShowsNowhereInADebugRun) {
  RunResult r = Run("0.9 ad click\n1.2 ad close\n2.0 dump " + dir + "/mid.json\n", {"--debug"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string log = ReadText(dir + "/log.txt");
  // These two lines prove that ads ran and that debug lines were written; without them a log free
  // of the key would mean nothing.
  EXPECT_NE(log.find("ad showcase: rewarded onAdLoad"), std::string::npos) << "ads ran: " << log;
  EXPECT_NE(log.find("mediation: initialised app"), std::string::npos) << "the SDK's debug lines";
  for (const std::string& text :
       {log, ReadText(dir + "/dump.json"), ReadText(dir + "/mid.json"), r.out, r.err}) {
    EXPECT_EQ(text.find(ad_showcase::kAppKey), std::string::npos) << text;
  }
  nlohmann::json dump = ReadJson(dir + "/dump.json");
  EXPECT_NE(dump["objects"].dump().find("\"text\""), std::string::npos) << "labels are dumped";
}

struct ConfigChoice {
  const char* name;
  bool userFile;         // $XDG_CONFIG_HOME/hoverbirds/ads.json is there
  bool option;           // --ad-config names another file
  const char* rewarded;  // the rewarded placement the game then loads; null: the shipped one
};

void PrintTo(const ConfigChoice& c, std::ostream* os) { *os << c.name; }

class AdConfigChoiceTest : public AdRun, public testing::WithParamInterface<ConfigChoice> {};

// The shipped file beside the executable, replaced by the user's, replaced by --ad-config.
TEST_P(AdConfigChoiceTest, TheGameReadsTheFileItShould) {
  if (GetParam().userFile) {
    fs::create_directories(dir + "/config/hoverbirds");
    fs::copy_file(config, dir + "/config/hoverbirds/ads.json");
  }
  const std::string dump = dir + "/game.json", prefs = dir + "/game-prefs.json";
  std::vector<std::string> args = {"--headless", "--seconds", "2",  "--dump",
                                   dump,         "--prefs",   prefs};
  if (GetParam().option) {
    std::string text = ReadText(config);
    // Each hit of the 14 characters is overwritten with an id ending in 9, which the search no
    // longer matches, so the loop ends. The different id tells which of the two files the game
    // read.
    for (std::size_t at; (at = text.find("b1000000000001")) != std::string::npos;) {
      text.replace(at, 14, "b1000000000009");
    }
    WriteText(dir + "/other.json", text);
    args.insert(args.end(), {"--ad-config", dir + "/other.json"});
  }
  RunResult r = RunProcess("hoverbirds", args, dir);
  ASSERT_EQ(r.code, 0) << r.err;
  nlohmann::json ads = ReadJson(dump)["ads"];
  const std::string rewarded =
      GetParam().rewarded ? GetParam().rewarded : ShippedRewardedPlacement();
  EXPECT_NE(ads["placements"].dump().find(rewarded), std::string::npos) << ads.dump();
}

// Each row keeps the files of the rows before it: with the option the user's file is there as
// well, so the result shows which one wins.
INSTANTIATE_TEST_SUITE_P(Table, AdConfigChoiceTest,
                         testing::Values(ConfigChoice{"shipped", false, false, nullptr},
                                         ConfigChoice{"user", true, false, "b1000000000001"},
                                         ConfigChoice{"option", true, true, "b1000000000009"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Installed elsewhere, the game reads the configuration installed beside it.
TEST(InstalledGame, ReadsTheAdConfigurationInstalledBesideIt) {
  const std::string dir = ScratchDir(), prefix = dir + "/prefix";
  // A real install into the scratch directory. The run below gets no --ad-config, so the placement
  // it reports has to come from the file found relative to the installed program.
  RunResult install = RunProcess(HB_CMAKE, {"--install", HB_BUILD_DIR, "--prefix", prefix}, dir);
  ASSERT_EQ(install.code, 0) << install.out << install.err;
  ASSERT_TRUE(fs::is_regular_file(prefix + "/share/hoverbirds/ads.json"));
  const std::string dump = dir + "/dump.json";
  RunResult r = RunProcess(
      prefix + "/bin/hoverbirds",
      {"--headless", "--seconds", "2", "--dump", dump, "--prefs", dir + "/prefs.json"}, dir);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
  const nlohmann::json ads = ReadJson(dump)["ads"];
  EXPECT_TRUE(ads["initialised"]) << ads.dump();
  EXPECT_NE(ads["placements"].dump().find(ShippedRewardedPlacement()), std::string::npos)
      << ads.dump();
}

// The game itself in both builds, with its own ad layer, in debug mode and playing by itself;
// the settings build with its panel of ids open.
TEST_F(AdRun, TheAppKeyShowsNowhereInADebugRunOfTheGame) {
  const std::string panel = dir + "/panel.json";
  // The dump at 2 falls between opening the panel and pressing the ad button, so it holds the
  // panel's labels while they show.
  WriteText(dir + "/panel.txt", "1 click setButton\n2 dump " + panel + "\n3 click PlayAdButton\n");
  for (const std::string program : {"hoverbirds", "hoverbirds-settings"}) {
    SCOPED_TRACE(program);
    const bool settings = program == "hoverbirds-settings";
    // Both programs write to the same paths, so the second must not be judged by the first one's
    // files.
    for (const char* file : {"/game.log", "/game.json", "/game-prefs.json"}) fs::remove(dir + file);
    std::vector<std::string> args = {
        "--headless",      "--debug", "--autopilot",      "--seconds", "20",
        "--seed",          "3",       "--ad-config",      config,      "--log",
        dir + "/game.log", "--dump",  dir + "/game.json", "--prefs",   dir + "/game-prefs.json"};
    if (settings) args.insert(args.end(), {"--script", dir + "/panel.txt"});
    RunResult r = RunProcess(program, args, dir);
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string log = ReadText(dir + "/game.log");
    EXPECT_NE(log.find("mediation: initialised app"), std::string::npos) << "SDK debug lines";
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
    std::vector<std::string> texts = {log, ReadText(dir + "/game.json"), r.out, r.err};
    if (settings) {
      texts.push_back(ReadText(panel));
      const nlohmann::json panelDump = ReadJson(panel);
      for (const nlohmann::json& o : panelDump["objects"]) {
        if (o["path"] == "Canvas/setPanel") {
          EXPECT_TRUE(o["active"]) << "the panel is open";
        }
      }
    }
    for (const std::string& text : texts) {
      EXPECT_EQ(text.find(ad_showcase::kAppKey), std::string::npos) << text;
    }
  }
}

}  // namespace
