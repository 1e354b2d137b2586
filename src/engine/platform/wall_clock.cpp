/*
 * Converts between instants and calendar fields, local or UTC, and keeps an adjustable clock. The
 * clock reads a base, either the system's time or a simulated instant, plus an offset, and one
 * mutex guards that state. Advance moves the simulated base, Shift moves the offset over either
 * base, and choosing a base clears the offset.
 */
#include "engine/platform/wall_clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;
using Micros = std::chrono::microseconds;

struct ClockState {
  std::mutex mutex;
  bool simulated = false;
  SystemTime simulatedNow{};
  Micros offset{0};
};

ClockState& State() {
  static ClockState state;
  return state;
}

Micros SecondsToMicros(double seconds) {
  // The cast cuts toward zero, so a half with the value's own sign is added first to round to the
  // nearest: -1.6 microseconds becomes -2.1, then -2.
  return Micros(static_cast<long long>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5)));
}

LocalDateTime FromTm(const std::tm& tm, int millisecond) {
  return LocalDateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                       tm.tm_min,         tm.tm_sec,     millisecond, tm.tm_wday};
}

std::tm ToTm(const LocalDateTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // -1 lets mktime work out whether daylight saving applies; the timegm callers put 0 here, as UTC
  // has none.
  tm.tm_isdst = -1;
  return tm;
}

// Splits an instant into whole seconds (floored) and milliseconds.
std::pair<std::time_t, int> Split(SystemTime instant) {
  auto ms = duration_cast<milliseconds>(instant.time_since_epoch()).count();
  long long secs = ms / 1000;
  long long rest = ms % 1000;
  // Division cuts toward zero, so an instant before 1970 has to borrow a second: -1 ms splits into
  // 0 s and -1, then becomes -1 s and 999 ms.
  if (rest < 0) {
    rest += 1000;
    secs -= 1;
  }
  return {static_cast<std::time_t>(secs), static_cast<int>(rest)};
}

// Seconds since the epoch at the start of YEAR (UTC).
double EdgeOfClock(int year) {
  const std::chrono::sys_days start{std::chrono::year(year) / 1 / 1};
  return std::chrono::duration<double>(start.time_since_epoch()).count();
}

}  // namespace

bool LocalDateTime::IsMinValue() const {
  LocalDateTime m = MinValue();
  return year == m.year && month == m.month && day == m.day && hour == 0 && minute == 0 &&
         second == 0 && millisecond == 0;
}

LocalDateTime ToLocal(SystemTime instant) {
  auto [secs, ms] = Split(instant);
  std::tm tm{};
  localtime_r(&secs, &tm);
  return FromTm(tm, ms);
}

SystemTime FromLocal(const LocalDateTime& local) {
  std::tm tm = ToTm(local);
  // mktime carries fields that are out of range, so January 32 counts as February 1.
  std::time_t secs = std::mktime(&tm);
  return std::chrono::system_clock::from_time_t(secs) + milliseconds(local.millisecond);
}

LocalDateTime ToUtcCalendar(SystemTime instant) {
  auto [secs, ms] = Split(instant);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  return FromTm(tm, ms);
}

SystemTime FromUtcCalendar(const LocalDateTime& utc) {
  std::tm tm = ToTm(utc);
  tm.tm_isdst = 0;
  std::time_t secs = timegm(&tm);
  return std::chrono::system_clock::from_time_t(secs) + milliseconds(utc.millisecond);
}

std::optional<LocalDateTime> ParseIsoLocal(const std::string& text) {
  LocalDateTime t;
  int consumed = 0;
  // %n stores the number of characters read. 2024-1-05T10:00:00 fills all six fields too, but
  // stops at 18 and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour,
                  &t.minute, &t.second, &consumed) != 6 || consumed != 19) {
    return std::nullopt;
  }
  std::string rest = text.substr(19);
  if (!rest.empty()) {
    // A fraction is a dot with one to three digits, padded on the right to milliseconds: .5 gives
    // 500 and .05 gives 50.
    if (rest.size() < 2 || rest.size() > 4 || rest[0] != '.') return std::nullopt;
    std::string digits = rest.substr(1);
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
    }
    while (digits.size() < 3) digits += '0';
    t.millisecond = std::stoi(digits);
  }
  // Round-trip through the calendar to refuse dates such as February 30.
  std::tm tm = ToTm(t);
  tm.tm_isdst = 0;
  std::time_t secs = timegm(&tm);
  std::tm back{};
  gmtime_r(&secs, &back);
  // timegm carries February 30 into March, so the day read back differs from the one in the text.
  if (t.month < 1 || t.month > 12 || back.tm_mday != t.day || back.tm_mon != t.month - 1 ||
      back.tm_hour != t.hour || back.tm_min != t.minute || back.tm_sec != t.second) {
    return std::nullopt;
  }
  return t;
}

SystemTime WallClock::Now() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  SystemTime base = s.simulated ? s.simulatedNow : std::chrono::system_clock::now();
  return base + duration_cast<SystemTime::duration>(s.offset);
}

void WallClock::UseSystem() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.simulated = false;
  s.offset = Micros(0);
}

void WallClock::UseSimulated(SystemTime start) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.simulated = true;
  // Simulated time stands still at this instant until Advance or Shift moves it.
  s.simulatedNow = start;
  s.offset = Micros(0);
}

bool WallClock::IsSimulated() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.simulated;
}

void WallClock::Advance(double seconds) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  // Under the system's time this does nothing.
  if (s.simulated) s.simulatedNow += duration_cast<SystemTime::duration>(SecondsToMicros(seconds));
}

bool WallClock::Shift(double seconds) {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  SystemTime base = s.simulated ? s.simulatedNow : std::chrono::system_clock::now();
  // The limits apply to the time Now would give, earlier shifts included.
  const double now = std::chrono::duration<double>(base.time_since_epoch() + s.offset).count();
  // The negated test also refuses NaN, which fails every comparison. The upper edge is the start
  // of the year after the last one allowed, so it is itself refused. A refused shift returns
  // before the offset changes.
  if (!(std::abs(seconds) <= kLongestClockJump) || now + seconds < EdgeOfClock(kFirstClockYear) ||
      now + seconds >= EdgeOfClock(kLastClockYear + 1)) {
    return false;
  }
  s.offset += SecondsToMicros(seconds);
  return true;
}

}  // namespace engine
