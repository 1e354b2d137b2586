/*
 * Checks date texts, the wall clock that tests can set and shift, and the seeded random draws. The
 * clock and the random generator are shared by the whole process, so a test sets the state it
 * needs first, and the clock test goes back to system time at its end. TzScope does the same for
 * the time zone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/platform/date_text.h"
#include "engine/platform/wall_clock.h"

using namespace engine;

namespace {

struct TzScope {
  explicit TzScope(const char* tz) {
    const char* old = std::getenv("TZ");
    // The old value is copied, because setenv may overwrite the text that getenv points to; had
    // tells an unset TZ from an empty one.
    saved = old ? old : "";
    had = old != nullptr;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TzScope() {
    if (had) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
  }
  std::string saved;
  bool had;
};

}  // namespace

TEST(DateTextTest, FullAndGeneralFormsInBothCultures) {
  // The weekday field is left out, yet the texts below name the right day: it is worked out from
  // the date.
  LocalDateTime t{2024, 3, 19, 7, 49, 4, 0};
  EXPECT_EQ(FormatFullDateTime(t, Culture::EnUS), "Tuesday, March 19, 2024 7:49:04 AM");
  EXPECT_EQ(FormatFullDateTime(t, Culture::ZhCN), "2024年3月19日 星期二 7:49:04");
  EXPECT_EQ(FormatGeneralDateTime(t, Culture::EnUS), "3/19/2024 7:49:04 AM");
  EXPECT_EQ(FormatGeneralDateTime(t, Culture::ZhCN), "2024/3/19 7:49:04");
  LocalDateTime noon{2024, 12, 1, 12, 0, 9, 0};
  EXPECT_EQ(FormatGeneralDateTime(noon, Culture::EnUS), "12/1/2024 12:00:09 PM");
  LocalDateTime midnight{2024, 12, 1, 0, 5, 0, 0};
  EXPECT_EQ(FormatFullDateTime(midnight, Culture::EnUS), "Sunday, December 1, 2024 12:05:00 AM");
}

TEST(WallClockTest, SimulatedClockAdvancesAndShifts) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "a page's local time is in the browser's zone: TZ is not read";
#endif
  TzScope tz("Asia/Shanghai");
  WallClock::UseSimulated(FromLocal(*ParseIsoLocal("2024-03-19T07:49:04.500")));
  WallClock::Advance(1.5);
  WallClock::Shift(-3600);
  LocalDateTime now = WallClock::NowLocal();
  // 07:49:04.5 plus 1.5 s is 07:49:06, and an hour back gives 06:49:06. Shanghai is eight hours
  // ahead of UTC, so the UTC hour is 22, on the day before.
  EXPECT_EQ(now, (LocalDateTime{2024, 3, 19, 6, 49, 6, 0, 2}));
  EXPECT_EQ(ToUtcCalendar(WallClock::Now()).hour, 22);
  WallClock::UseSystem();
  EXPECT_FALSE(WallClock::IsSimulated());
}

TEST(WallClockTest, IsoParsingRefusesMalformedAndImpossibleDates) {
  EXPECT_TRUE(ParseIsoLocal("2024-02-29T23:59:59"));
  // The fraction is read by place, so .5 is 500 ms and not 5.
  EXPECT_EQ(ParseIsoLocal("2024-03-19T07:49:04.5")->millisecond, 500);
  for (const char* bad : {"", "2024-03-19", "2024-03-19 07:49:04", "2023-02-29T00:00:00",
                          "2024-13-01T00:00:00", "2024-03-19T24:00:00", "2024-03-19T07:49:04.",
                          "2024-03-19T07:49:04.1234", "2024-03-19T07:49:04Z"}) {
    EXPECT_FALSE(ParseIsoLocal(bad)) << bad;
  }
}

// The draws of a seed are our own arithmetic on mt19937_64, whose output the standard fixes:
// these are the same on every standard library (the web build runs this test too).
TEST(RandomTest, ASeedGivesTheSameDrawsEverywhere) {
  Random::Seed(2024);
  std::vector<int> ints;
  // All draws come from one sequence, so another number of ints here would also change the floats
  // after them.
  for (int i = 0; i < 6; ++i) ints.push_back(Random::Range(-3, 1000));
  std::vector<float> floats;
  for (int i = 0; i < 3; ++i) floats.push_back(Random::Range(-1.58f, 2.07f));
  EXPECT_EQ(ints, (std::vector<int>{965, 168, 345, 221, 632, 231}));
  EXPECT_EQ(floats, (std::vector<float>{1.60358906f, 1.08440113f, -1.30232096f}));
}

TEST(RandomTest, IntRangeExcludesTheTopAndFloatRangeStaysInside) {
  Random::Seed(42);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(0, 3));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 10000; ++i) {
    float f = Random::Range(-1.58f, 2.07f);
    ASSERT_GE(f, -1.58f);
    ASSERT_LE(f, 2.07f);
  }
}
