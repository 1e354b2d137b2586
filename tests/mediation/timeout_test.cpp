// Loads whose ad sources answer too late fail with "timeout", and their late answers count
// for nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "mediation/sdk_fixture.h"

using namespace mediation;
using Names_ = std::vector<std::string>;

namespace {

// The rewarded placement sells through one source that always fills after LATENCY seconds.
AdConfig SlowConfig(double latency, double timeout = 10) {
  AdConfig config = TestConfig();
  config.sources[kRewarded] = {Source("Slow", 10, false, 1, latency)};
  config.loadTimeoutSeconds = timeout;
  return config;
}

struct TimeoutCase {
  const char* what;
  AdConfig config;
  bool fills;
};

class LoadTimeout : public ::testing::TestWithParam<TimeoutCase> {};

TEST_P(LoadTimeout, FailsWhenTheSourcesHaveNotAnsweredInTime) {
  SdkHarness run(GetParam().config);
  run.sdk->Init(kAppId, kAppKey, {});
  run.sdk->rewardedVideo().Load(kRewarded, {});
  run.Advance(20);
  if (GetParam().fills) {
    EXPECT_EQ(run.Names(), Names_{"RewardedVideo.onAdLoad"});
    return;
  }
  ASSERT_EQ(run.Names(), Names_{"RewardedVideo.onAdLoadFail"});  // the late answer is dropped
  EXPECT_EQ(run.heard()[0].event.errorCode, "timeout");
  EXPECT_FALSE(run.sdk->rewardedVideo().IsReady(kRewarded));
  EXPECT_EQ(run.sdk->StateJson()["placements"][0]["lastError"], "timeout");
}

AdConfig SlowWaterfall() {
  // Two waterfall sources of 6 s each; only the second fills: 12 s in all.
  AdConfig config = TestConfig();
  config.sources[kRewarded] = {Source("First", 20, false, 0, 6), Source("Second", 10, false, 1, 6)};
  return config;
}

INSTANTIATE_TEST_SUITE_P(
    Latencies, LoadTimeout,
    ::testing::Values(TimeoutCase{"in time", SlowConfig(9.9), true},
                      TimeoutCase{"too late", SlowConfig(10.5), false},
                      TimeoutCase{"a waterfall too slow in all", SlowWaterfall(), false},
                      TimeoutCase{"a shorter time-out", SlowConfig(3, 2.5), false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(LoadTimeouts, AKeptLoadedPlacementRetriesWithTheBackOffAfterEachTimeOut) {
  SdkHarness run(SlowConfig(30));
  run.sdk->Init(kAppId, kAppKey, {});
  run.sdk->autoRewardedVideo().AddPlacements({kRewarded});
  run.Advance(60);
  std::vector<int> frames;
  for (const Heard& h : run.heard()) {
    EXPECT_EQ(h.name, "AutoRewardedVideo.onAdLoadFail");
    EXPECT_EQ(h.event.errorCode, "timeout");
    frames.push_back(h.frame);
  }
  // Time-outs at 10 s; the retry 2 s later times out at 22 s, the next 4 s later at 36 s, then 8
  // s later at 54 s.
  EXPECT_EQ(frames, (std::vector<int>{100, 220, 360, 540}));
}

}  // namespace
