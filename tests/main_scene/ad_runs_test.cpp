// Scripted runs of the rewarded-ad layer in both builds.
#include <regex>

#include "ad_run.h"
#include "scripted_run.h"

namespace main_scene_test {
namespace {

using nlohmann::json;

// The digits are the date of the fixture's default clock; a test that starts on another day has to
// look up another entry.
constexpr const char* kToday = "PlayAdCount20240319";
constexpr const char* kStatus = "SdkManager/adStatusText";
constexpr const char* kCountdown = "Canvas/infomationText";
constexpr const char* kPanelCount = "Canvas/setPanel/adCountText";
constexpr const char* kIndex = "SdkManager/adIndexText";

// The seconds of a countdown text "HH:MM:SS".
int Seconds(const std::string& text) {
  // An empty text or the cap message has another length and gives -1, which equals no real
  // countdown. For example "00:01:30" gives 0 + 60 + 30 = 90.
  if (text.size() != 8) return -1;
  return std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 +
         std::stoi(text.substr(6, 2));
}

// Opens the settings panel at 1 s and plays a video at 2 s; it closes before 4.3 s.
constexpr const char* kPlayFromThePanel =
    "1 click setButton\n"
    "2 click PlayAdButton\n";

// Two runs: the first starts without preferences and has to make a user id, the second starts with
// one and has to leave it alone.
TEST_F(AdRun, FirstStartLoadsAVideoAtOnceAndKeepsTheUserId) {
  // A fill takes 0.2 s, so the dump at 0.02 s catches the load still under way and the one at 2 s
  // finds it done.
  ASSERT_EQ(Settings("0.02 dump PATH/a.json\n2 dump PATH/b.json\n", {"--seconds", "2.5"}), 0);
  EXPECT_EQ(Text("a.json", kCountdown), "");
  EXPECT_EQ(Text("a.json", kStatus), "加载中");
  EXPECT_EQ(Text("b.json", kStatus), "已加载广告");
  const json prefs = File("prefs.json");
  ASSERT_TRUE(prefs["userId"].is_string());
  const std::string userId = prefs["userId"];
  EXPECT_FALSE(userId.empty());
  EXPECT_EQ(Text("b.json", "SdkManager/userIdText"), userId);
  EXPECT_EQ(Text("b.json", kIndex), "b00000000000a1");
  EXPECT_TRUE(Object(File("b.json"), "Canvas/setButton")["active"]);

  // This replaces the whole file, so the id made by the first run is gone and only the given one
  // can show up.
  WritePrefs({{"userId", "kept-from-before"}});
  ASSERT_EQ(Settings("", {"--seconds", "0.5"}), 0);
  EXPECT_EQ(Text("dump.json", "SdkManager/userIdText"), "kept-from-before");
  EXPECT_EQ(File("prefs.json")["userId"], "kept-from-before");
}

struct CloseCase {
  const char* name;
  const char* close;  // script lines that end the video
  const char* status;
  // Kept as json so that one value serves both checks: it compares with the stored number, and its
  // dump() is the text on the panel, 5 giving "5".
  json count;  // the day's entry afterwards
};

class AdRunClose : public AdRun, public ::testing::WithParamInterface<CloseCase> {};

// The video starts at 2 s and lasts 2 s. "Watched" adds no line and lets it end by itself, which
// raises the day's entry from 4 to 5; "ClosedEarly" ends it at 3 s and the entry stays 4.
TEST_P(AdRunClose, AClosedVideoStartsTheDelayAndOnlyAWatchedOneCounts) {
  WritePrefs({{kToday, 4}});
  const std::string script = std::string(kPlayFromThePanel) + GetParam().close +
                             "4.3 dump PATH/closed.json\n"
                             "20.5 dump PATH/later.json\n";
  ASSERT_EQ(Settings(script, {"--seconds", "21"}), 0);
  EXPECT_EQ(Text("closed.json", kStatus), GetParam().status);
  EXPECT_EQ(File("closed.json")["prefs"][kToday], GetParam().count);
  EXPECT_EQ(File("prefs.json")[kToday], GetParam().count);
  EXPECT_EQ(Text("closed.json", kPanelCount), GetParam().count.dump());
  const std::string log = Log();
  // Compares two truths, so the log line must be there after a watched video and must be absent
  // after a skipped one.
  EXPECT_EQ(log.find("观看次数：5") != std::string::npos, GetParam().count == 5);
  // The countdown from 00:01:30 has run about 16 s by 20.5 s.
  const std::string later = Text("later.json", kCountdown);
  // The range covers both cases: a close at 3 s lies 17.5 s back and leaves 72.5 s, one shortly
  // after 4 s lies about 16.5 s back and leaves about 73.5 s.
  EXPECT_TRUE(std::regex_match(later, std::regex("00:01:1[3-5]"))) << later;
  // A skipped video stores the moment too, because the delay follows any close, rewarded or not.
  EXPECT_TRUE(File("prefs.json")["SavedTime"].is_string());
}

INSTANTIATE_TEST_SUITE_P(Closes, AdRunClose,
                         ::testing::Values(CloseCase{"Watched", "", "已完成奖励", 5},
                                           CloseCase{"ClosedEarly", "3 ad close\n", "跳过广告", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The close falls between 4 and 4.3 s, so the 90 s end between 94 and 94.3 s. The dump at 93.5 s
// is still inside the delay, and by 95 s the new video has had its 0.2 s to fill.
TEST_F(AdRun, TheNextVideoLoadsNinetySecondsAfterTheClose) {
  const std::string script = std::string(kPlayFromThePanel) +
                             "4.3 dump PATH/closed.json\n"
                             "93.5 dump PATH/before.json\n"
                             "95 dump PATH/after.json\n";
  ASSERT_EQ(Settings(script, {"--seconds", "95.5"}), 0);
  EXPECT_EQ(Text("closed.json", kCountdown), "00:01:30");
  EXPECT_EQ(Text("before.json", kCountdown), "00:00:01");
  // The status still tells of the old video, since no load has begun to overwrite it.
  EXPECT_EQ(Text("before.json", kStatus), "已完成奖励");
  EXPECT_EQ(Text("after.json", kCountdown), "00:00:01") << "the last text stays";
  EXPECT_EQ(Text("after.json", kStatus), "已加载广告");
}

struct CapCase {
  const char* name;
  std::vector<std::string> extra;
  int before;
  int after;
  const char* countdown;  // a pattern
};

class AdRunCap : public AdRun, public ::testing::WithParamInterface<CapCase> {};

// The case sets the day's count before the start, and the one watched video adds 1 to it. What
// shows after the close depends on whether that sum reaches the cap.
TEST_P(AdRunCap, TheDaysCapShowsItsMessageInsteadOfACountdown) {
  WritePrefs({{kToday, GetParam().before}});
  std::vector<std::string> extra = {"--seconds", "4.5"};
  extra.insert(extra.end(), GetParam().extra.begin(), GetParam().extra.end());
  ASSERT_EQ(Settings(std::string(kPlayFromThePanel) + "4.3 dump PATH/closed.json\n", extra), 0);
  EXPECT_EQ(File("prefs.json")[kToday], GetParam().after);
  const std::string shown = Text("closed.json", kCountdown);
  EXPECT_TRUE(std::regex_match(shown, std::regex(GetParam().countdown))) << shown;
  // Taken from the screen rather than from the case, so the next check works both ways: the
  // message is in the log exactly when it is on the countdown text.
  const bool capped = shown == "观看广告超出今日上限";
  EXPECT_EQ(Log().find("观看广告超出今日上限") != std::string::npos, capped);
}

// Without --debug the cap is met at 99 + 1 = 100, with it at 2 + 1 = 3. One debug video stays
// below the cap and shows the short debug delay, with 8 or 9 s left at the dump.
INSTANTIATE_TEST_SUITE_P(
    Caps, AdRunCap,
    ::testing::Values(CapCase{"Reached", {}, 99, 100, "观看广告超出今日上限"},
                      CapCase{"DebugDelay", {"--debug"}, 0, 1, "00:00:0[89]"},
                      CapCase{"DebugCap", {"--debug"}, 2, 3, "观看广告超出今日上限"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second run reads the preferences file the first one wrote, so nothing may rewrite it in
// between. Ending the first run at 5 s leaves time for the close to store its moment.
TEST_F(AdRun, ARestartThirtySecondsAfterACloseResumesTheCountdown) {
  ASSERT_EQ(Settings(kPlayFromThePanel, {"--seconds", "5"}), 0);
  const std::string saved = File("prefs.json")["SavedTime"];  // the close + 90 s
  // The substr calls below rely on these 14 digits: eight for the date, then two each for hour,
  // minute and second.
  ASSERT_EQ(saved.size(), 14u);
  // The close was at saved - 90 s: start again 30 s after it.
  const int h = std::stoi(saved.substr(8, 2)), m = std::stoi(saved.substr(10, 2)),
            s = std::stoi(saved.substr(12, 2));
  // The saved moment is the close + 90 s and the restart is the close + 30 s, hence saved - 60 s.
  // A stamp ending in 075038 means a close at 07:49:08 and gives a restart at 07:49:38. The fixed
  // date below holds because the first run starts in the morning, far from midnight.
  const int restart = h * 3600 + m * 60 + s - 60;
  char text[32];
  std::snprintf(text, sizeof text, "2024-03-19T%02d:%02d:%02d", restart / 3600, restart / 60 % 60,
                restart % 60);
  // Run reads this member when it builds the command, so it must be set before the call.
  clock = text;
  ASSERT_EQ(Settings("0.1 dump PATH/restart.json\n", {"--seconds", "0.5"}), 0);
  const std::string resumed = Text("restart.json", kCountdown);
  EXPECT_TRUE(std::regex_match(resumed, std::regex("00:01:00|00:00:59"))) << resumed;
  EXPECT_EQ(Text("restart.json", kStatus), "") << "nothing loads before the countdown ends";
}

// The run starts 10 s before midnight. The panel is opened at 1 s on the old day and again at 12
// s, which is 00:00:02 of the next one.
TEST_F(AdRun, TheClockRunsOnThePanelAndANewDayOpensItAtZero) {
  clock = "2024-03-19T23:59:50";
  WritePrefs({{kToday, 5}});
  const char* script =
      "1 click setButton\n"
      "1.5 dump PATH/a.json\n"
      "2.5 dump PATH/b.json\n"
      "3 click CloseButton\n"
      "5 dump PATH/closed.json\n"
      "6 dump PATH/stillClosed.json\n"
      "12 click setButton\n"
      "13 dump PATH/newDay.json\n";
  ASSERT_EQ(Settings(script, {"--seconds", "13.5"}), 0);
  EXPECT_EQ(Text("a.json", kPanelCount), "5");
  EXPECT_EQ(Text("a.json", "Canvas/setPanel/timeText"), "Tuesday, March 19, 2024 11:59:51 PM");
  EXPECT_EQ(Text("b.json", "Canvas/setPanel/timeText"), "Tuesday, March 19, 2024 11:59:52 PM");
  EXPECT_FALSE(Object(File("closed.json"), "Canvas/setPanel")["active"]);
  // The two dumps are a second apart, so equal texts show that the clock stands still while the
  // panel is closed.
  EXPECT_EQ(Text("stillClosed.json", "Canvas/setPanel/timeText"),
            Text("closed.json", "Canvas/setPanel/timeText"));
  // The 5 belongs to the entry of March 19; the new day has no entry yet and reads as zero.
  EXPECT_EQ(Text("newDay.json", kPanelCount), "0");
  EXPECT_EQ(Text("newDay.json", "Canvas/setPanel/timeText"),
            "Wednesday, March 20, 2024 12:00:03 AM");
  EXPECT_FALSE(Text("a.json", "Canvas/setPanel/deviceText").empty());
}

// The length that counts is 14 characters. The first two ids typed have 13 and 15 and change
// neither the index text nor "DiyAdId"; the later two have 14 and are taken.
TEST_F(AdRun, ATypedIdOfTheReferenceLengthIsShownStoredAndTheFirstRestartsTheCountdown) {
  // A countdown of 50 s runs from the start; the device clock then goes back 100 s, so the
  // saved moment is about 146 s ahead when the first id is typed at 4 s: the countdown restarts
  // from no more than the 90 s delay.
  WritePrefs({{"SavedTime", "20240319074954"}});
  // The start is at 07:49:04 and the saved moment at 07:49:54, which leaves 47.5 s at the first
  // dump. After the clock is set back, 4 s into the run reads 07:47:28, and 146 s lie between that
  // and the saved moment.
  const char* script =
      "1 click setButton\n"
      "2 type adInput b0123456789ab\n"
      "2.2 type adInput b0123456789abcd\n"
      "2.5 dump PATH/short.json\n"
      "3 clock -100\n"
      "4 type adInput b0123456789abc\n"
      "4.5 dump PATH/typed.json\n"
      "5 type adInput b00000000000a2\n"
      "5.5 dump PATH/second.json\n";
  ASSERT_EQ(Settings(script, {"--seconds", "6"}), 0);
  EXPECT_EQ(Text("short.json", kIndex), "b00000000000a1");
  EXPECT_FALSE(File("short.json")["prefs"].contains("DiyAdId"));
  EXPECT_TRUE(std::regex_match(Text("short.json", kCountdown), std::regex("00:00:4[78]")));
  EXPECT_EQ(Text("typed.json", kIndex), "b0123456789abc");
  const int typed = Seconds(Text("typed.json", kCountdown));
  // The dump comes half a second after the restart, before the first second has gone from the
  // text.
  EXPECT_EQ(typed, 90) << "restarted, at most the delay";
  EXPECT_EQ(Text("second.json", kIndex), "b00000000000a2");
  // This dump is 1.5 s after the restart, so the text reads 89; had the second id restarted the
  // countdown too, it would read 90 again.
  EXPECT_EQ(Seconds(Text("second.json", kCountdown)), typed - 1) << "a later id only stores";
  EXPECT_EQ(File("prefs.json")["DiyAdId"], "b00000000000a2");
}

TEST_F(AdRun, APlayFailureShowsItsCodeAndMessageAndATaggedLogLine) {
  const std::string script =
      std::string("0.5 ad playfail on\n") + kPlayFromThePanel + "3 dump PATH/failed.json\n";
  ASSERT_EQ(Settings(script, {"--seconds", "3.5"}), 0);
  EXPECT_EQ(Text("failed.json", "SdkManager/information"),
            "(play_failed)the video could not be played");
  // "OnError" and the message stand in the log with nothing between them, so the search text is
  // joined the same way.
  EXPECT_NE(Log().find("HOVER_ADS: OnErrorthe video could not be played"), std::string::npos);
}

TEST_F(AdRun, TheStoreBuildHasNoSettingsButtonAndTheAdManagerLogsFocusAndPause) {
  const char* script =
      "0.5 dump PATH/start.json\n"
      "1 focus out\n"
      "1.5 focus in\n"
      "2 pause\n"
      "2.5 resume\n";
  ASSERT_EQ(Store(script, {"--seconds", "3"}), 0);
  EXPECT_FALSE(Object(File("start.json"), "Canvas/setButton")["active"]);
  EXPECT_EQ(Text("start.json", kIndex), "");
  const std::string log = Log();
  // Each line is looked up on its own, so their order in the log is not checked.
  for (const char* line :
       {"应用失去焦点，可能进入后台", "应用从后台切回前台", "应用暂停", "应用恢复"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

// Follows the ads through one whole round: banner under the menu, no banner in play, native band
// on the game-over panel, banner again after the restart. Turning the autopilot off at 62 s ends
// the game, and the panel must be up by 67 s.
TEST_F(AdRun, TheBannerShowsUnderTheMenuAndTheNativeBandOnTheGameOverPanel) {
  const char* script =
      "1 dump PATH/menu.json\n"
      "1.5 click PlayButton\n"
      "2 dump PATH/play.json\n"
      "62 autopilot off\n"
      "67 dump PATH/over.json\n"
      "67.5 click RestartButton\n"
      "69 dump PATH/restarted.json\n";
  ASSERT_EQ(Store(script, {"--autopilot", "--seconds", "69.5"}), 0);
  auto shown = [this](const char* dump, const char* kind) {
    return File(dump)["ads"]["shown"][kind].size();
  };
  // The banner's rectangle starts at 849, 37 below the button's end at 812, and reaches down to
  // 849 + 111 = 960.
  EXPECT_EQ(shown("menu.json", "banners"), 1u);
  // Below the lowest menu button ("ClassicMenuButton", down to 812) and the countdown's line.
  EXPECT_EQ(File("menu.json")["ads"]["shown"]["banners"][0]["rect"], json({0, 849, 540, 111}));
  EXPECT_EQ(shown("play.json", "banners"), 0u);
  // An assertion, because the counts that follow mean something only once the game-over panel is
  // up.
  ASSERT_TRUE(Object(File("over.json"), "Canvas/overPanel")["active"]);
  EXPECT_EQ(shown("over.json", "natives"), 1u);
  EXPECT_EQ(shown("over.json", "banners"), 0u);
  EXPECT_EQ(shown("restarted.json", "natives"), 0u);
  EXPECT_EQ(shown("restarted.json", "banners"), 1u);
}

TEST_F(AdRun, TheMenuBannerGoesWithTheMainScene) {
  const char* script =
      "1 dump PATH/menu.json\n"
      "1.5 click ClassicMenuButton\n"
      "2.5 dump PATH/classic.json\n";
  ASSERT_EQ(Store(script, {"--seconds", "3"}), 0);
  EXPECT_EQ(File("menu.json")["ads"]["shown"]["banners"].size(), 1u);
  // Stops the test if the scene did not change, since the banner count below is about the new
  // scene.
  ASSERT_EQ(File("classic.json")["scene"], "MainMenu");
  EXPECT_EQ(File("classic.json")["ads"]["shown"]["banners"].size(), 0u);
}

struct ContinueCase {
  const char* name;
  const char* viewer;
  // The continue button is pressed at 12 s. A watched video runs its 2 s and is over soon after 14
  // s, hence 14.3; a skipped one is over sooner, hence 13.3.
  double dumpAt;  // just after the video's close
};

class AdRunContinue : public AdRun, public ::testing::WithParamInterface<ContinueCase> {};

// Two birds play on the autopilot until 8 s, then fall; at 12 s the continue button plays the
// auto-loaded video.
TEST_P(AdRunContinue, ALostTwoBirdGameGoesOnWithItsScoreAfterTheVideo) {
  WritePrefs({{"model", 2}});
  char at[64];
  std::snprintf(at, sizeof at, "%.2f dump PATH/continued.json\n", GetParam().dumpAt);
  ASSERT_EQ(Store("0.5 click PlayButton\n8 autopilot off\n11.5 dump PATH/over.json\n"
                  "12 click ContinueButton\n" +
                      std::string(at),
                  {"--autopilot", "--ad-viewer", GetParam().viewer, "--seconds",
                   std::to_string(GetParam().dumpAt + 0.5)}),
            0);
  const json over = File("over.json");
  ASSERT_TRUE(Object(over, "Canvas/overPanel")["active"]);
  // Read from the run itself and compared with the later dump, so the test does not depend on how
  // many points the birds made.
  const std::string score = Object(over, "Canvas/score/scoreText")["text"];
  const json continued = File("continued.json");
  // The dump has to fall inside the fade, so a later dumpAt could miss what is checked here.
  EXPECT_LT(Object(continued, "Canvas/overPanel")["alpha"].get<double>(), 1.0) << "fading out";
  EXPECT_EQ(Object(continued, "Canvas/score/scoreText")["text"], score);
  for (const char* bird : {"Bird0", "Bird1"}) {
    EXPECT_TRUE(Object(continued, bird)["simulated"]) << bird;
    EXPECT_GT(Y(Object(continued, bird)), -3.0f) << bird << " is back in the air";
  }
  for (const char* idle : {"Bird2", "Bird3"}) EXPECT_FALSE(Object(continued, idle)["active"]);
  // The next videos: the manual one stays cached, the auto-loaded one is loaded again at once.
  for (const json& placement : continued["ads"]["placements"]) {
    if (placement["format"] == "rewarded") {
      EXPECT_TRUE(placement["cached"]);
    }
    if (placement["format"] == "autoRewarded") {
      EXPECT_EQ(placement["shows"], 1);
      // The dump comes only a few tenths of a second after the close and a fill takes 0.2 s, so
      // the new load may be either under way or done.
      EXPECT_TRUE(placement["cached"].get<bool>() || placement["loading"].get<bool>());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Videos, AdRunContinue,
                         ::testing::Values(ContinueCase{"Watched", "watch", 14.3},
                                           ContinueCase{"Skipped", "skip", 13.3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace main_scene_test
