// A stored moment further ahead than the delay in force: the countdown starts from that delay,
// whatever the stamp says.
#include <regex>

#include "ad_run.h"

namespace main_scene_test {
namespace {

struct FarStamp {
  const char* name;
  // Fourteen digits from year to second. The expected texts fit a clock standing at 07:49:04 on 19
  // March 2024.
  const char* savedTime;
  std::vector<std::string> extra;
  // It must match the whole label, and it allows two neighbouring seconds because the label may
  // have ticked once before the dump.
  const char* countdown;  // a pattern
};

class StampCountdown : public AdRun, public ::testing::WithParamInterface<FarStamp> {};

TEST_P(StampCountdown, AStampFarAheadCountsDownFromNoMoreThanTheDelay) {
  WritePrefs({{"SavedTime", GetParam().savedTime}});
  std::vector<std::string> extra = {"--seconds", "1.2"};
  extra.insert(extra.end(), GetParam().extra.begin(), GetParam().extra.end());
  ASSERT_EQ(Settings("1 dump PATH/start.json\n", extra), 0);
  const std::string shown = Text("start.json", "Canvas/infomationText");
  EXPECT_TRUE(std::regex_match(shown, std::regex(GetParam().countdown))) << shown;
}

// The stamp 07:49:34 is 30 s ahead, less than the 90 s delay, so it counts as it stands. 08:49:04
// is cut to 90 s, and with --debug even one minute ahead is cut to under ten seconds.
INSTANTIATE_TEST_SUITE_P(
    Stamps, StampCountdown,
    ::testing::Values(FarStamp{"LastStampOfTheCalendar", "99991231235959", {}, "00:01:(29|30)"},
                      FarStamp{"AnHourAhead", "20240319084904", {}, "00:01:(29|30)"},
                      FarStamp{"AheadOfTheDebugDelay", "20240319075004", {"--debug"},
                               "00:00:0[89]"},
                      FarStamp{"WithinTheDelay", "20240319074934", {}, "00:00:(29|30)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace main_scene_test
