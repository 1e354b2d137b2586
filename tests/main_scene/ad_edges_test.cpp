// The rewarded path at its edges, on the real executables: no video past the day's cap or inside
// the reload delay, never without a video for good, one continue per close, every failed play
// shown, ads that cover no control in any window shape, the countdown clear of them, and a delay
// that survives daylight saving and a kill.
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "ad_run.h"
#include "scripted_run.h"

namespace main_scene_test {
namespace {

using nlohmann::json;

constexpr const char* kToday = "PlayAdCount20240319";
constexpr const char* kStatus = "SdkManager/adStatusText";
constexpr const char* kCountdown = "Canvas/infomationText";
constexpr const char* kInformation = "SdkManager/information";
constexpr const char* kPlayFromThePanel = "1 click setButton\n2 click PlayAdButton\n";

// A lost two-bird game: the game-over panel shows by 11.5 s.
constexpr const char* kLoseAGame = "0.5 click PlayButton\n8 autopilot off\n";

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The placement of FORMAT in the dump's ad state; null when the SDK never heard of it.
json Placement(const json& dump, const char* format) {
  for (const json& p : dump["ads"]["placements"]) {
    if (p["format"] == format) return p;
  }
  return nullptr;
}

bool Showing(const json& dump) { return dump["ads"]["showing"].is_object(); }

struct Box {
  double x, y, w, h;
};
Box BoxOf(const json& rect) { return {rect[0], rect[1], rect[2], rect[3]}; }
bool Overlap(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool Inside(const Box& in, const Box& out) {
  return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w &&
         in.y + in.h <= out.y + out.h;
}

// "yyyyMMddHHmmss" of the local moment SECONDS after the --clock CLOCK (no daylight saving).
std::string StampAfter(const std::string& clock, int seconds) {
  std::tm tm{};
  std::istringstream(clock) >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
  const std::time_t at = timegm(&tm) + seconds;
  gmtime_r(&at, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &tm);
  return text;
}

class AdEdges : public AdRun {
 protected:
  // The test ad configuration with KEY set to VALUE.
  void Configure(const std::string& key, const json& value) {
    json config = File("ads.json");
    config[key] = value;
    std::ofstream(path("ads.json")) << config.dump();
  }
};

// 1. A day whose cap is reached shows no video, through the panel or the continue button.
TEST_F(AdEdges, AStartOnACappedDayShowsNoVideoAllDay) {
  WritePrefs({{kToday, 100}, {"model", 2}});
  ASSERT_EQ(
      Settings(std::string(kPlayFromThePanel) + "3 dump PATH/panel.json\n", {"--seconds", "60"}),
      0);
  EXPECT_FALSE(Showing(File("panel.json")));
  EXPECT_TRUE(Placement(File("dump.json"), "rewarded").is_null()) << "nothing was loaded";
  EXPECT_EQ(Text("dump.json", kCountdown), "观看广告超出今日上限");
  EXPECT_EQ(File("prefs.json")[kToday], 100);

  ASSERT_EQ(Store(std::string(kLoseAGame) + "12 click ContinueButton\n12.5 dump PATH/over.json\n",
                  {"--autopilot", "--seconds", "60"}),
            0);
  const json over = File("over.json");
  EXPECT_FALSE(Showing(over));
  EXPECT_TRUE(Object(over, "Canvas/overPanel")["active"]);
  EXPECT_TRUE(Placement(File("dump.json"), "autoRewarded").is_null());
  EXPECT_TRUE(Placement(File("dump.json"), "rewarded").is_null());
  EXPECT_EQ(File("prefs.json")[kToday], 100);
}

struct DelayCase {
  const char* name;
  bool store;
  const char* asks;    // asks for a video inside the delay (at 12 s) and after it (at 70 s)
  const char* format;  // of the video shown after the delay
};

class AdEdgesDelay : public AdEdges, public ::testing::WithParamInterface<DelayCase> {};

// 1. A start 30 s after a close with the 90 s delay: the countdown resumes at about 60 s, and
// no video shows until it has run out; then one does.
TEST_P(AdEdgesDelay, AStartInsideTheDelayShowsNothingUntilTheCountdownEnds) {
  WritePrefs({{"SavedTime", StampAfter(clock, 60)}, {"model", 2}});
  const std::string script = std::string(GetParam().asks) +
                             "0.5 dump PATH/start.json\n"
                             "12.5 dump PATH/early.json\n"
                             "70.5 dump PATH/late.json\n";
  const std::vector<std::string> extra = {"--autopilot", "--seconds", "71"};
  ASSERT_EQ(GetParam().store ? Store(script, extra) : Settings(script, extra), 0);
  const std::string resumed = Text("start.json", kCountdown);
  EXPECT_TRUE(std::regex_match(resumed, std::regex("00:00:59|00:01:00"))) << resumed;
  const json early = File("early.json");
  EXPECT_FALSE(Showing(early));
  EXPECT_TRUE(Placement(early, "rewarded").is_null()) << "nothing loads inside the delay";
  EXPECT_TRUE(Placement(early, "autoRewarded").is_null());
  const json late = File("late.json");
  ASSERT_TRUE(Showing(late)) << late["ads"].dump();
  EXPECT_EQ(late["ads"]["showing"]["format"], GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(
    Builds, AdEdgesDelay,
    ::testing::Values(DelayCase{"SettingsPanel", false,
                                "1 click setButton\n12 click PlayAdButton\n70 click PlayAdButton\n",
                                "rewarded"},
                      DelayCase{"StoreContinue", true,
                                "0.5 click PlayButton\n8 autopilot off\n12 click ContinueButton\n"
                                "70 click ContinueButton\n",
                                "autoRewarded"}),
    [](const auto& info) { return std::string(info.param.name); });

struct StuckCase {
  const char* name;
  const char* script;               // ends by 100 s; the panel is open and Play is pressed at 160 s
  std::vector<std::string> config;  // a key and a number of the ad configuration, or nothing
};

class AdEdgesStuck : public AdEdges, public ::testing::WithParamInterface<StuckCase> {};

// 2. After a failed load, an expired video, a failed play and an unrewarded close a new load
// comes, and the panel's Play shows a video within two minutes of fill coming back.
TEST_P(AdEdgesStuck, ANewLoadAlwaysComesAndPlayShowsAVideo) {
  if (!GetParam().config.empty()) {
    Configure(GetParam().config[0], std::stod(GetParam().config[1]));
  }
  const std::string script = std::string(GetParam().script) +
                             "159 click setButton\n160 click PlayAdButton\n"
                             "160.5 dump PATH/played.json\n";
  ASSERT_EQ(Settings(script, {"--seconds", "161"}), 0);
  const json played = File("played.json");
  ASSERT_TRUE(Showing(played)) << played["ads"].dump();
  EXPECT_EQ(played["ads"]["showing"]["format"], "rewarded");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AdEdgesStuck,
    ::testing::Values(StuckCase{"FailedLoads", "0 ad fill off\n40 ad fill on\n", {}},
                      StuckCase{"ExpiredVideo", "", {"cacheSeconds", "30"}},
                      StuckCase{"FailedPlay",
                                "1 ad playfail on\n1.5 click setButton\n2 click PlayAdButton\n"
                                "3 ad playfail off\n3.5 click CloseButton\n",
                                {}},
                      StuckCase{"UnrewardedClose",
                                "1.5 click setButton\n2 click PlayAdButton\n3 ad close\n"
                                "4 click CloseButton\n",
                                {}}),
    [](const auto& info) { return std::string(info.param.name); });

// 2. Retries of a failed load wait 2 s, then twice as long each time, up to a minute: no storm.
// The status says a video is loaded only while one is cached.
TEST_F(AdEdges, FailedLoadsAreRetriedWithABackOffAndTheStatusFollowsTheCache) {
  Configure("cacheSeconds", 30);
  std::string script = "0 ad fill off\n30 dump PATH/failing.json\n40 ad fill on\n";
  // The video fills at about 63 s and expires 30 s later: the status every 0.1 s around then.
  for (int tenth = 920; tenth <= 950; ++tenth) {
    script += std::to_string(tenth / 10) + "." + std::to_string(tenth % 10) + " dump PATH/" +
              std::to_string(tenth) + ".json\n";
  }
  ASSERT_EQ(Settings(script, {"--debug", "--seconds", "96"}), 0);
  // Tries at 0, 2.2, 6.4, 14.6 and 30.8 s fail; the one at 63 s fills.
  EXPECT_EQ(Count(Log(), "no_fill 广告加载失败"), 5) << Log();
  EXPECT_EQ(Text("failing.json", kStatus).find("no_fill"), 0u);
  EXPECT_NE(Log().find("mediation: cached ad of b00000000000a1 expired"), std::string::npos);
  std::set<std::string> seen;
  for (int tenth = 920; tenth <= 950; ++tenth) {
    const std::string name = std::to_string(tenth) + ".json";
    const bool cached = Placement(File(name), "rewarded")["cached"];
    const std::string status = Text(name, kStatus);
    EXPECT_EQ(status == "已加载广告", cached) << name << ": " << status;
    seen.insert(status);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"已加载广告", "加载中"})) << "dropped, then loaded again";
}

// 3. However many Play presses found no auto-loaded video, one close is one close event and
// one continue.
TEST_F(AdEdges, OneCloseIsOneContinueWhateverCameBefore) {
  WritePrefs({{"model", 2}});
  std::string script = "0 ad fill off\n";
  for (int game = 0; game < 3; ++game) {
    const int t = game * 15;
    script += std::to_string(t + 1) + " click PlayButton\n" + std::to_string(t + 5) +
              " autopilot off\n" + std::to_string(t + 13) + " click RestartButton\n" +
              std::to_string(t + 14) + " autopilot on\n";
  }
  script +=
      "45 ad fill on\n46 click PlayButton\n50 autopilot off\n60 click ContinueButton\n"
      "62.4 dump PATH/continued.json\n";
  ASSERT_EQ(Store(script, {"--autopilot", "--debug", "--seconds", "62.5"}), 0);
  const std::string log = Log();
  EXPECT_EQ(Count(log, " onAdVideoClosedEvent "), 1) << log;
  EXPECT_TRUE(Object(File("continued.json"), "Bird0")["simulated"]) << "the game went on";
}

// 4. A continue video that cannot play says why on 'information'; the panel stays usable.
TEST_F(AdEdges, AFailedContinueVideoIsShownAndThePanelStaysUsable) {
  WritePrefs({{"model", 2}});
  ASSERT_EQ(Store(std::string(kLoseAGame) +
                      "11.9 ad playfail on\n12 click ContinueButton\n12.5 dump PATH/failed.json\n"
                      "13 ad playfail off\n13.5 click ContinueButton\n16.3 dump PATH/then.json\n",
                  {"--autopilot", "--seconds", "16.5"}),
            0);
  const json failed = File("failed.json");
  EXPECT_EQ(Text("failed.json", kInformation), "(play_failed)the video could not be played");
  EXPECT_TRUE(Object(failed, "Canvas/overPanel")["active"]);
  EXPECT_NE(Log().find("HOVER_ADS: OnErrorthe video could not be played"), std::string::npos);
  EXPECT_TRUE(Object(File("then.json"), "Bird0")["simulated"]) << "the next press continued";
}

// 9. A failed banner load is tried again with the back-off: the menu's banner shows once fill
// returns.
TEST_F(AdEdges, TheMenuBannerShowsOnceFillReturns) {
  ASSERT_EQ(Store("0 ad fill off\n30 dump PATH/bare.json\n40 ad fill on\n"
                  "64 dump PATH/back.json\n",
                  {"--seconds", "64.5"}),
            0);
  EXPECT_EQ(File("bare.json")["ads"]["shown"]["banners"].size(), 0u);
  // Tries at 0, 2.2, 6.4, 14.6 and 30.8 s fail; the one at 63 s fills.
  EXPECT_EQ(File("back.json")["ads"]["shown"]["banners"].size(), 1u);
}

struct Shape {
  const char* name;
  const char* screen;
};

class AdEdgesShape : public AdEdges, public ::testing::WithParamInterface<Shape> {};

// Every active UI object under PANEL (the panel's own rect aside) and the countdown lie clear of
// AD, which lies inside the window.
void ExpectClear(const json& dump, const std::string& panel, const Box& ad) {
  const Box window{0, 0, dump["viewport"][0].get<double>() * 2 + dump["viewport"][2].get<double>(),
                   dump["viewport"][1].get<double>() * 2 + dump["viewport"][3].get<double>()};
  EXPECT_TRUE(Inside(ad, window));
  for (const json& o : dump["objects"]) {
    const std::string p = o["path"];
    const bool control = p.rfind(panel + "/", 0) == 0 || p == kCountdown;
    if (!control || !o["active"] || !o.contains("screenRect")) continue;
    EXPECT_FALSE(Overlap(BoxOf(o["screenRect"]), ad)) << p << " under an ad";
  }
}

// 5, 7 and item 5 of the screen's faults: in each window shape the menu banner and the native
// band cover no control and not the countdown; every element of the band lies inside it, and
// a tap on its dislike element closes it.
TEST_P(AdEdgesShape, TheAdsCoverNoControlAndTheDislikeClosesTheBand) {
  WritePrefs({{"model", 2}, {"SavedTime", StampAfter(clock, 200)}});  // a countdown runs
  const std::string script =
      "1 dump PATH/menu.json\n1.5 click PlayButton\n62 autopilot off\n67 dump PATH/over.json\n";
  const std::vector<std::string> extra = {"--autopilot", "--screen", GetParam().screen, "--seconds",
                                          "67.5"};
  ASSERT_EQ(Settings(script, extra), 0);
  const json menu = File("menu.json");
  ASSERT_EQ(menu["ads"]["shown"]["banners"].size(), 1u);
  EXPECT_FALSE(Text("menu.json", kCountdown).empty());
  ExpectClear(menu, "Canvas/mainPanel", BoxOf(menu["ads"]["shown"]["banners"][0]["rect"]));
  const json over = File("over.json");
  ASSERT_TRUE(Object(over, "Canvas/overPanel")["active"]);
  ASSERT_EQ(over["ads"]["shown"]["natives"].size(), 1u);
  const json& native = over["ads"]["shown"]["natives"][0];
  const Box band = BoxOf(native["rect"]);
  ExpectClear(over, "Canvas/overPanel", band);
  for (const char* slot : {"icon", "image", "title", "description", "logo", "cta", "dislike"}) {
    ASSERT_TRUE(native["elements"].contains(slot)) << slot;
    const Box e = BoxOf(native["elements"][slot]["rect"]);
    EXPECT_TRUE(Inside(e, band) && e.w > 0 && e.h > 0) << slot;
  }

  const Box dislike = BoxOf(native["elements"]["dislike"]["rect"]);
  char tap[96];
  std::snprintf(tap, sizeof tap, "67.2 tap %d %d\n68 dump PATH/disliked.json\n",
                int(dislike.x + dislike.w / 2), int(dislike.y + dislike.h / 2));
  WritePrefs({{"model", 2}, {"SavedTime", StampAfter(clock, 200)}});
  ASSERT_EQ(
      Settings(script + tap, {"--autopilot", "--screen", GetParam().screen, "--seconds", "68.5"}),
      0);
  EXPECT_EQ(File("disliked.json")["ads"]["shown"]["natives"].size(), 0u);
  EXPECT_TRUE(Object(File("disliked.json"), "Canvas/overPanel")["active"]);
}

// The settings build's continue opens the settings panel over the game-over panel: its buttons
// reach lower than the game-over ones, and the band makes way for them.
TEST_F(AdEdges, TheBandMakesWayForTheSettingsPanelsButtons) {
  WritePrefs({{"model", 2}});
  ASSERT_EQ(Settings("1.5 click PlayButton\n62 autopilot off\n67 dump PATH/over.json\n"
                     "67.5 click ContinueButton\n69 dump PATH/panel.json\n",
                     {"--autopilot", "--seconds", "69.5"}),
            0);
  ASSERT_EQ(File("over.json")["ads"]["shown"]["natives"].size(), 1u);
  const json panel = File("panel.json");
  ASSERT_TRUE(Object(panel, "Canvas/setPanel")["active"]);
  for (const json& native : panel["ads"]["shown"]["natives"]) {
    ExpectClear(panel, "Canvas/setPanel", BoxOf(native["rect"]));
  }
  EXPECT_TRUE(Object(panel, "Canvas/setPanel/CloseButton")["active"]);
}

INSTANTIATE_TEST_SUITE_P(Windows, AdEdgesShape,
                         ::testing::Values(Shape{"Portrait540x960", "540x960"},
                                           Shape{"Landscape1200x700", "1200x700"},
                                           Shape{"Portrait720x1280", "720x1280"}),
                         [](const auto& info) { return std::string(info.param.name); });

// 8. A close 80 s before clocks fall back: the countdown, restarted after the change, has what
// is left of the 90 s and no hour more.
TEST_F(AdEdges, AFallBackOfTheClocksAddsNoHourToTheCountdown) {
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  clock = "2024-11-03T00:58:00";                // summer time; the clocks go back at 02:00
  WritePrefs({{"DiyAdId", "b00000000000a1"}});  // opening the panel restarts the countdown
  const char* script =
      "0.5 clock +3654\n"  // 01:58:54.5 summer time
      "1 click setButton\n"
      "2 click PlayAdButton\n"  // closes at about 01:58:59
      "5 click CloseButton\n"
      "75 click setButton\n"  // 01:00:09 winter time, 70 s after the close
      "75.5 dump PATH/reopened.json\n";
  const int code = Settings(script, {"--seconds", "76"});
  unsetenv("TZ");
  ASSERT_EQ(code, 0);
  const std::string stamp = File("prefs.json")["SavedTime"];
  EXPECT_TRUE(std::regex_match(stamp, std::regex("2024110301002[0-9]"))) << stamp;
  const std::string left = Text("reopened.json", kCountdown);
  EXPECT_TRUE(std::regex_match(left, std::regex("00:00:(1[5-9]|2[0-2])"))) << left;
}

// 10. A kill right after a close keeps the delay: "SavedTime" is saved at once.
TEST_F(AdEdges, AKillAfterACloseKeepsTheDelay) {
  std::string command = "env LC_ALL=C LANG=C '" + std::string(HB_BIN_DIR) +
                        "/hoverbirds-settings' --headless --seconds 100000 --seed 5" +
                        " --ad-config '" + path("ads.json") + "' --prefs '" + path("prefs.json") +
                        "' --log '" + path("log.txt") + "' --clock " + clock + " --script '" +
                        path("script.txt") + "' >/dev/null 2>&1 & echo $! > '" + path("pid") + "'";
  std::ofstream(path("script.txt")) << "1 click setButton\n2 click PlayAdButton\n3 ad close\n";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int pid = 0;
  std::ifstream(path("pid")) >> pid;
  ASSERT_GT(pid, 0);
  const std::regex stampLine(R"((^|\n)\d{14}\n)");
  bool saved = false;
  for (int wait = 0; wait < 2000 && !saved; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    saved = std::regex_search(Log(), stampLine);
  }
  kill(pid, SIGKILL);
  ASSERT_TRUE(saved) << "the close stored its stamp: " << Log();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const json prefs = File("prefs.json");
  ASSERT_TRUE(prefs.is_object()) << "the store was saved";
  EXPECT_TRUE(prefs["SavedTime"].is_string()) << prefs.dump();
}

}  // namespace
}  // namespace main_scene_test
