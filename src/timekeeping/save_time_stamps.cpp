// The stamp half of SaveTime: the "SavedTime" entry and the countdown text.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "timekeeping/save_time.h"

using engine::LocalDateTime;

namespace {

namespace chr = std::chrono;

constexpr const char* kSavedTimeKey = "SavedTime";
// The limits of what a four-digit year can hold; AddSeconds clamps to them, so FormatStamp yields
// 14 digits for its results.
constexpr LocalDateTime kEarliestStamp{1, 1, 1, 0, 0, 0, 0};
constexpr LocalDateTime kLatestStamp{9999, 12, 31, 23, 59, 59, 0};

// Milliseconds since the epoch of a local wall-clock time, through the zone rules (an hour that
// daylight saving repeats reads as either pass), over every year a stamp can hold.
double EpochMilliseconds(const LocalDateTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  tm.tm_isdst = -1;
  return double(std::mktime(&tm)) * 1000.0 + t.millisecond;
}

LocalDateTime LocalOf(double epochMilliseconds) {
  const double whole = std::floor(epochMilliseconds / 1000.0);
  const std::time_t seconds = static_cast<std::time_t>(whole);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return LocalDateTime{tm.tm_year + 1900,
                       tm.tm_mon + 1,
                       tm.tm_mday,
                       tm.tm_hour,
                       tm.tm_min,
                       tm.tm_sec,
                       int(epochMilliseconds - whole * 1000.0)};
}

// NOW plus SECONDS of real time, on the local clock (a change of daylight saving in between
// moves it), kept within the years a stamp can hold; no delay for a NaN.
LocalDateTime AddSeconds(const LocalDateTime& now, double seconds) {
  const double base = EpochMilliseconds(now);
  const double lowest = EpochMilliseconds(kEarliestStamp) - base;
  const double highest = EpochMilliseconds(kLatestStamp) - base;
  const double offset = std::isnan(seconds) ? 0.0 : std::clamp(seconds * 1000.0, lowest, highest);
  return LocalOf(base + std::round(offset));
}

std::string FormatStamp(const LocalDateTime& t) {
  char text[80];  // room for any int in each field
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

// Real seconds from NOW to MOMENT, both local wall-clock times read through the zone rules.
float SecondsUntil(const LocalDateTime& moment, const LocalDateTime& now) {
  return static_cast<float>((EpochMilliseconds(moment) - EpochMilliseconds(now)) / 1000.0);
}

// The sign is written apart from the digits so that it doesn't use up the padding: -5 becomes
// "-05", where plain %02d would give "-5".
std::string TwoDigits(std::int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%02d", value < 0 ? "-" : "", std::abs(value));
  return text;
}

}  // namespace

void SaveTime::SaveFrom(const LocalDateTime& now, float secondsToAdd) {
  std::string text = FormatStamp(AddSeconds(now, secondsToAdd));
  engine::Prefs::SetString(kSavedTimeKey, text);
  engine::Prefs::Save();  // at once: a kill right after a close must not forget the delay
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
