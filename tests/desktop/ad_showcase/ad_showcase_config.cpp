/*
 * Writes a fixed ad configuration as JSON, so that each test run starts with the same placements,
 * sources and timings.
 */
#include "ad_showcase_config.h"

#include <fstream>

namespace ad_showcase {

void WriteConfig(const std::string& path) {
  // The key is spliced between two raw strings without escaping, so it must hold no quote or
  // backslash. The stream closes with the statement, so the file is complete on return.
  std::ofstream(path) << R"({
  "appId": "a0123456789abc",
  "appKey": ")" << kAppKey
                      << R"(",
  "channel": "desktop-test",
  "placements": {
    "rewarded": ["b1000000000001", "b1000000000002"],
    "rewardedDefault": "b1000000000001",
    "fullscreen": "b2000000000001",
    "interstitial": "b3000000000001",
    "banner": "b4000000000001",
    "native": "b5000000000001",
    "splash": "b6000000000001"
  },
  "defaultSources": [
    {"name": "BidNet", "adUnitId": "bid-unit-1", "ecpm": 12.5, "bidding": true,
     "fillRate": 0.9, "latency": [0.2, 0.4]},
    {"name": "FallNet", "adUnitId": "fall-unit-1", "ecpm": 8, "latency": [0.1, 0.3]}
  ],
  "videoSeconds": 5,
  "bannerRefreshSeconds": 5
}
)";
}

}  // namespace ad_showcase
