/*
 * Turns a local date and time into English or Chinese text. Month and clock fields are printed as
 * given, so the caller must pass valid ones; the month also picks an entry of a name table.
 */
#include "engine/platform/date_text.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

constexpr const char* kEnDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                   "Thursday", "Friday", "Saturday"};
constexpr const char* kEnMonths[] = {"January", "February", "March",     "April",
                                     "May",     "June",     "July",      "August",
                                     "September", "October", "November", "December"};
constexpr const char* kZhDays[] = {"星期日", "星期一", "星期二", "星期三",
                                   "星期四", "星期五", "星期六"};

// Hours 0 and 12 both show as 12, and 13 shows as 1. With AmPm, 0 reads as 12 AM and 12 as 12 PM.
int Hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }
const char* AmPm(int hour) { return hour < 12 ? "AM" : "PM"; }
// The trip through FromLocal and ToLocal works the weekday out from the date, so t.weekday need
// not be filled in.
int Weekday(const LocalDateTime& t) { return ToLocal(FromLocal(t)).weekday; }

std::string Printf(const char* format, auto... args) {
  // Room for 159 bytes and the closing zero; snprintf cuts longer text.
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

}  // namespace

Culture CurrentCulture() {
  for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, and the first filled one decides alone: LC_ALL=C with
    // LANG=zh_CN.UTF-8 gives English.
    if (value && *value) {
      return std::string_view(value).starts_with("zh_CN") ? Culture::ZhCN : Culture::EnUS;
    }
  }
  return Culture::EnUS;
}

std::string FormatFullDateTime(const LocalDateTime& t, Culture culture) {
  int wd = Weekday(t);
  if (culture == Culture::ZhCN) {
    return Printf("%d年%d月%d日 %s %d:%02d:%02d", t.year, t.month, t.day, kZhDays[wd], t.hour,
                  t.minute, t.second);
  }
  // Months count from 1 and the table from 0, so month 3 picks entry 2, March.
  return Printf("%s, %s %d, %d %d:%02d:%02d %s", kEnDays[wd], kEnMonths[t.month - 1], t.day,
                t.year, Hour12(t.hour), t.minute, t.second, AmPm(t.hour));
}

std::string FormatGeneralDateTime(const LocalDateTime& t, Culture culture) {
  if (culture == Culture::ZhCN) {
    return Printf("%d/%d/%d %d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  }
  return Printf("%d/%d/%d %d:%02d:%02d %s", t.month, t.day, t.year, Hour12(t.hour), t.minute,
                t.second, AmPm(t.hour));
}

}  // namespace engine
