#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace engine {

using SystemTime = std::chrono::system_clock::time_point;

// A local calendar date and time of day, millisecond resolution.
struct LocalDateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int weekday = 1;  // 0 = Sunday; filled by conversions from an instant

  bool operator==(const LocalDateTime&) const = default;
  // The minimum value, 0001-01-01 00:00:00.000: a time query that got no time.
  static LocalDateTime MinValue() { return LocalDateTime{1, 1, 1, 0, 0, 0, 0, 1}; }
  bool IsMinValue() const;
};

// Local time through the C library's time-zone rules (TZ).
LocalDateTime ToLocal(SystemTime instant);
SystemTime FromLocal(const LocalDateTime& local);
LocalDateTime ToUtcCalendar(SystemTime instant);
SystemTime FromUtcCalendar(const LocalDateTime& utc);

// Parses "YYYY-MM-DDTHH:MM:SS[.fff]"; nothing for any other text or an impossible date.
std::optional<LocalDateTime> ParseIsoLocal(const std::string& text);

// The years the device clock holds: it counts nanoseconds in 64 bits, about 1677-09-21 to
// 2262-04-11; whole years inside that, with room for any time zone and a long run.
constexpr int kFirstClockYear = 1678;
constexpr int kLastClockYear = 2261;
// The largest jump of the device clock: more than this cannot be held as nanoseconds.
constexpr double kLongestClockJump = 9.2e9;  // seconds, about 291 years

// The device's wall clock: the system clock, or a simulated clock that starts at a given
// moment and advances only when told; either way shifted by an adjustable offset.
class WallClock {
 public:
  static SystemTime Now();
  static LocalDateTime NowLocal() { return ToLocal(Now()); }

  static void UseSystem();
  static void UseSimulated(SystemTime start);
  static bool IsSimulated();
  static void Advance(double seconds);  // simulated clock only
  // Moves the device clock by SECONDS (either mode); false, and the clock unmoved, when that
  // would take it outside the years it holds.
  static bool Shift(double seconds);
};

}  // namespace engine
