#pragma once
#include <string>

// An ad configuration for test runs: two ad sources for every placement (a bidder that fills
// nine loads in ten, a waterfall source that always fills), five-second videos, a
// banner that refreshes every five seconds.
namespace ad_showcase {

inline constexpr const char* kAppKey = "5f0c1e2d3b4a69788796a5b4c3d2e1f0";

// Writes the configuration to PATH.
void WriteConfig(const std::string& path);

}  // namespace ad_showcase
