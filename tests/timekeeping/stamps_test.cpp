/*
 * Checks the stored stamp from writing to reading. SaveTimes writes the current time plus a delay
 * as fourteen digits, year down to second, and LoadTime returns the seconds left, negative once
 * the moment has passed. The network pair does the same with the pool's time in place of the
 * device clock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/prefs/prefs_store.h"
#include "timekeeping/fake_ntp_server.h"
#include "timekeeping/save_time.h"
#include "timekeeping/time_test_support.h"

using engine::WallClock;
using ::testing::ElementsAre;

namespace {

class StampsTest : public TimeTest {
 protected:
  // The default tells a key that was never stored from one stored empty.
  static std::string Stored() { return engine::Prefs::GetString("SavedTime", "<none>"); }
};

TEST_F(StampsTest, SavesTheMomentAndCountsDownToIt) {
  // 07:49:04.500 plus 90 s is 07:50:34.500. The stamp drops the half second, so 89.5 s are left,
  // not 90.
  SaveTime::SaveTimes(90);
  EXPECT_EQ(Stored(), "20240319075034");
  EXPECT_THAT(log->Lines(), ElementsAre("20240319075034"));
  EXPECT_FLOAT_EQ(SaveTime::LoadTime(), 89.5f);

  // 89.5 - 100 = -10.5: the count runs on below zero, and reading leaves the stamp in place.
  WallClock::Advance(100);
  EXPECT_FLOAT_EQ(SaveTime::LoadTime(), -10.5f);
  EXPECT_EQ(Stored(), "20240319075034");
}

TEST_F(StampsTest, DelaysBeyondTheStampRangeAreKeptWithinIt) {
  // Sums beyond the calendar stop at the last second of year 9999 or the first of year 1, and NaN
  // counts as no delay. -0.4 s gives 07:49:04.100, which is cut to the same second as no delay.
  const struct {
    float seconds;
    const char* stamp;
  } cases[] = {
      {3e38f, "99991231235959"},
      {-3e38f, "00010101000000"},
      {std::numeric_limits<float>::quiet_NaN(), "20240319074904"},
      {-0.4f, "20240319074904"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp);
    SaveTime::SaveTimes(c.seconds);
    EXPECT_EQ(Stored(), c.stamp);
    EXPECT_TRUE(std::isfinite(SaveTime::LoadTime()));
  }
}

TEST_F(StampsTest, NothingStoredCountsAsNoWait) {
  EXPECT_EQ(SaveTime::LoadTime(), 0.0f);
  engine::Prefs::SetString("SavedTime", "");
  EXPECT_EQ(SaveTime::LoadTime(), 0.0f);
  EXPECT_TRUE(log->Lines().empty());
}

TEST_F(StampsTest, UnreadableStampIsLoggedAndCountsAsNoWait) {
  // The last two texts are fourteen characters long, so a check of length alone would let them
  // through. 29 February 2023 has valid digits but is no date.
  for (const char* text :
       {"abc", "2024031907503", "202403190750340", "20241319075034", "20230229075034",
        "20240319245034", "20240319076034", "00000319075034", " 2024031907503", "2024-3190750.4"}) {
    SCOPED_TRACE(text);
    // A capture for each text, since the fixture's log would gather the lines of all rounds.
    LogCapture lines;
    engine::Prefs::SetString("SavedTime", text);
    EXPECT_EQ(SaveTime::LoadTime(), 0.0f);
    EXPECT_THAT(lines.Lines(),
                ElementsAre(std::string("error: 从本地存储加载的时间无效：") + text));
    EXPECT_EQ(Stored(), text);
  }
  engine::Prefs::SetString("SavedTime", "20240229074904");  // a leap day reads back
  // From 29 February to 19 March 2024 is 19 days; the half second is the simulated clock's.
  EXPECT_FLOAT_EQ(SaveTime::LoadTime(), -19 * 86400 - 0.5f);
}

TEST_F(StampsTest, DeviceClockMovesShiftTheWait) {
  // The wait is measured against the clock as it reads at loading: 89.5 - 30 = 59.5, then 59.5 +
  // 60 = 119.5.
  SaveTime::SaveTimes(90);
  WallClock::Shift(30);
  EXPECT_FLOAT_EQ(SaveTime::LoadTime(), 59.5f);
  WallClock::Shift(-60);
  EXPECT_FLOAT_EQ(SaveTime::LoadTime(), 119.5f);
}

// The stamp is local wall-clock time without a zone, written and read through the zone rules:
// a new zone shifts the wait by the change of offset, daylight saving does not stretch it.
TEST_F(StampsTest, StampIsLocalTimeReadThroughTheZoneRules) {
  SaveTime::SaveTimes(90);
  {
    ScopedEnv tz("TZ", "CST-8");
    // In TZ notation CST-8 is eight hours ahead of UTC, so the same digits name a moment eight
    // hours earlier.
    EXPECT_FLOAT_EQ(SaveTime::LoadTime(), 89.5f - 8 * 3600);
  }
  // Daylight saving starts at 02:00 on 10 March 2024: a minute after 01:59 the clock reads 03:00.
  ScopedEnv tz("TZ", "EST5EDT,M3.2.0,M11.1.0");
  WallClock::UseSimulated(engine::FromLocal(Local(2024, 3, 10, 1, 59, 0)));
  SaveTime::SaveTimes(90);
  EXPECT_EQ(Stored(), "20240310030030");
  WallClock::Advance(60);
  EXPECT_FLOAT_EQ(SaveTime::LoadTime(), 30.0f);
  // It ends at 02:00 on 3 November: 90 s after 01:58:40 summer time is 01:00:10 winter time.
  WallClock::UseSimulated(engine::FromLocal(Local(2024, 11, 3, 0, 58, 40)) + std::chrono::hours(1));
  // 01:58:40 occurs twice that night, so the clock above is set from the unambiguous 00:58:40 plus
  // one real hour.
  SaveTime::SaveTimes(90);
  EXPECT_EQ(Stored(), "20241103010010");
}

TEST_F(StampsTest, NetworkStampsUseThePoolTime) {
  FakeNtpServer server({NtpSeconds(2024, 3, 19, 8, 0, 0), 0});
  UseServers({server.Entry()});

  // The server repeats 08:00:00 to every request, so no time passes between saving and loading and
  // the full 60 s remain. Each of the two calls costs one request.
  SaveTime::SaveNetTimes(60);
  EXPECT_EQ(Stored(), "20240319080100");
  EXPECT_FLOAT_EQ(SaveTime::LoadNetTime(), 60.0f);
  EXPECT_EQ(server.Requests(), 2);
}

TEST_F(StampsTest, NetworkLoadAsksThePoolOnlyForAReadableStamp) {
  FakeNtpServer server({NtpSeconds(2024, 3, 19, 8, 0, 0), 0});
  UseServers({server.Entry()});

  EXPECT_EQ(SaveTime::LoadNetTime(), 0.0f);
  engine::Prefs::SetString("SavedTime", "abc");
  EXPECT_EQ(SaveTime::LoadNetTime(), 0.0f);
  EXPECT_EQ(server.Requests(), 0);
}

TEST(TimeToStringTest, WritesHoursMinutesAndSeconds) {
  // Each part is divided towards zero and keeps its own sign: -61 is 0 hours, -1 minute and -1
  // second. Hours may grow past two digits. The smallest value is written as a difference because
  // 2147483648 does not fit an int.
  const struct {
    std::int32_t seconds;
    const char* text;
  } cases[] = {
      {3661, "01:01:01"},
      {0, "00:00:00"},
      {59, "00:00:59"},
      {360000, "100:00:00"},
      {-61, "00:-01:-01"},
      {-3600, "-01:00:00"},
      {2147483647, "596523:14:07"},
      {-2147483647 - 1, "-596523:-14:-08"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveTime::TimeToString(c.seconds), c.text) << c.seconds;
}

}  // namespace
