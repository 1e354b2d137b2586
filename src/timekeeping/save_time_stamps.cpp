// The stamp half of SaveTime: the "SavedTime" entry and the countdown text.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "timekeeping/save_time.h"

using engine::LocalDateTime;

namespace {

namespace chr = std::chrono;
using Ms = chr::milliseconds;

constexpr const char* kSavedTimeKey = "SavedTime";
// The limits of what a four-digit year can hold; AddSeconds clamps to them, so FormatStamp yields
// 14 digits for its results.
constexpr LocalDateTime kEarliestStamp{1, 1, 1, 0, 0, 0, 0};
constexpr LocalDateTime kLatestStamp{9999, 12, 31, 23, 59, 59, 0};

// Wall-clock date-times on a line without zones or daylight saving, as stamps are compared.
Ms WallMilliseconds(const LocalDateTime& t) {
  chr::sys_days date{chr::year(t.year) / t.month / t.day};
  return chr::duration_cast<Ms>(date.time_since_epoch() + chr::hours(t.hour) +
                                chr::minutes(t.minute) + chr::seconds(t.second)) +
         Ms(t.millisecond);
}

LocalDateTime WallDateTime(Ms wall) {
  // Rounds down, not towards zero, so the time of day is never negative: -1 ms becomes 1969-12-31
  // 23:59:59.999.
  auto date = chr::floor<chr::days>(wall);
  chr::year_month_day ymd{chr::sys_days(date)};
  chr::hh_mm_ss time{wall - date};
  return LocalDateTime{int(ymd.year()),
                       int(unsigned(ymd.month())),
                       int(unsigned(ymd.day())),
                       int(time.hours().count()),
                       int(time.minutes().count()),
                       int(time.seconds().count()),
                       int(time.subseconds().count())};
}

// NOW plus SECONDS, kept within the years a stamp can hold; no delay for a NaN.
LocalDateTime AddSeconds(const LocalDateTime& now, double seconds) {
  const Ms base = WallMilliseconds(now);
  // The limits are offsets from now, negative for the earliest stamp, so the clamp below works on
  // the delay itself.
  const double lowest = double((WallMilliseconds(kEarliestStamp) - base).count());
  const double highest = double((WallMilliseconds(kLatestStamp) - base).count());
  // NaN is caught first because clamp would pass it on. Clamping before llround keeps huge or
  // infinite delays within the range of an integer.
  const double offset = std::isnan(seconds) ? 0.0 : std::clamp(seconds * 1000.0, lowest, highest);
  return WallDateTime(base + Ms(std::llround(offset)));
}

std::string FormatStamp(const LocalDateTime& t) {
  char text[24];
  // The milliseconds are dropped, so a stamp can lie up to 999 ms before the moment it was made
  // from.
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::optional<LocalDateTime> ParseStamp(const std::string& text) {
  // Exactly 14 characters, and below only digits, so atoi can't meet a sign, a blank or a short
  // field.
  if (text.size() != SaveTime::TimeFormat.size()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  auto field = [&](std::size_t at, std::size_t length) {
    return std::atoi(text.substr(at, length).c_str());
  };
  LocalDateTime t{
      field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2), 0};
  // Checks the date against the calendar: 20240229 passes, 20230229 doesn't. The time fields are
  // checked separately because ok() knows only the date.
  chr::year_month_day date{chr::year(t.year), chr::month(t.month), chr::day(t.day)};
  if (t.year < 1 || !date.ok() || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

// Negative once the moment has passed: a stamp of 12:00:00 read at 12:00:01.500 gives -1.5.
float SecondsUntil(const LocalDateTime& moment, const LocalDateTime& now) {
  return static_cast<float>(double((WallMilliseconds(moment) - WallMilliseconds(now)).count()) /
                            1000.0);
}

// The sign is written apart from the digits so that it doesn't use up the padding: -5 becomes
// "-05", where plain %02d would give "-5".
std::string TwoDigits(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%02d", value < 0 ? "-" : "", std::abs(value));
  return text;
}

}  // namespace

// Both kinds of save write the same entry, so the later one replaces the earlier. 23:59:50 plus 15
// seconds is stored as 00:00:05 of the next day.
void SaveTime::SaveFrom(const LocalDateTime& now, float secondsToAdd) {
  std::string text = FormatStamp(AddSeconds(now, secondsToAdd));
  engine::Prefs::SetString(kSavedTimeKey, text);
  engine::Log::Info(text);
}

std::optional<LocalDateTime> SaveTime::LoadStamp() {
  std::string text = engine::Prefs::GetString(kSavedTimeKey, "");
  // An absent stamp is normal and passes silently; only text that can't be parsed is logged as an
  // error.
  if (text.empty()) return std::nullopt;
  std::optional<LocalDateTime> moment = ParseStamp(text);
  if (!moment) engine::Log::Error("从本地存储加载的时间无效：" + text);
  return moment;
}

void SaveTime::SaveTimes(float secondsToAdd) {
  SaveFrom(engine::WallClock::NowLocal(), secondsToAdd);
}

float SaveTime::LoadTime() {
  std::optional<LocalDateTime> moment = LoadStamp();
  return moment ? SecondsUntil(*moment, engine::WallClock::NowLocal()) : 0.0f;
}

// Asks the servers in turn and blocks until one answers or all have failed, unlike SaveTimes,
// which reads the device clock.
void SaveTime::SaveNetTimes(float secondsToAdd) { SaveFrom(GetNetworkTimePool(), secondsToAdd); }

float SaveTime::LoadNetTime() {
  // The stamp is read first, so no server is asked when there is nothing to compare with.
  std::optional<LocalDateTime> moment = LoadStamp();
  return moment ? SecondsUntil(*moment, GetNetworkTimePool()) : 0.0f;
}

std::string SaveTime::TimeToString(std::int32_t result) {
  // 3725 seconds gives 1 hour, 2 minutes and 5 seconds, shown as "01:02:05".
  const std::int32_t hours = result / 3600;
  const std::int32_t minutes = (result % 3600) / 60;
  const std::int32_t seconds = (result % 3600) % 60;
  return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}
