#pragma once
#include <string>

#include "engine/platform/wall_clock.h"

namespace engine {

enum class Culture { EnUS, ZhCN };

// zh-CN when LC_ALL, LC_TIME or LANG (the first one set) names zh_CN; en-US otherwise.
Culture CurrentCulture();

// "F": full date and time. "G": short date, long time.
std::string FormatFullDateTime(const LocalDateTime& t, Culture culture = CurrentCulture());
std::string FormatGeneralDateTime(const LocalDateTime& t, Culture culture = CurrentCulture());

}  // namespace engine
