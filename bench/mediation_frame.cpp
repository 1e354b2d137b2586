// The mediation SDK's cost on the main thread per frame: AdvanceTo while nothing is due (an ad
// cached, nothing loading) and while an auto-loading placement keeps failing and retrying.
// Reports heap allocations per frame; the idle frame's goal is zero.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "mediation/local_sdk.h"

using namespace mediation;

namespace {

const std::string kPlacement = "b00000000000aa";
constexpr double kFrame = 1.0 / 60;

AdConfig BenchConfig(double fillRate) {
  AdConfig config;
  config.appId = "a0000000000001";
  config.appKey = "00000000000000000000000000000001";
  config.placements.rewarded = {kPlacement};
  config.placements.rewardedDefault = kPlacement;
  AdSource bid{"Bid", "bid-unit", 15, true, fillRate, 0.2, 0.6, "exact", "USD"};
  AdSource fall{"Fall", "fall-unit", 10, false, fillRate, 0.1, 0.4, "publisher_defined", "USD"};
  config.sources[kPlacement] = {bid, fall};
  config.retryDelay = 0.5;
  config.retryDelayCeiling = 2;
  return config;
}

// Counts the allocations of a warm-up stretch of frames, then times frames.
void Frames(benchmark::State& state, LocalSdk& sdk, double& now) {
  constexpr int kCounted = 6000;  // 100 s of frames
  const std::size_t before = alloc_counter::Count();
  for (int i = 0; i < kCounted; ++i) sdk.AdvanceTo(now += kFrame);
  state.counters["allocs/frame"] = static_cast<double>(alloc_counter::Count() - before) / kCounted;
  for (auto _ : state) sdk.AdvanceTo(now += kFrame);
}

void BM_IdleFrame(benchmark::State& state) {
  LocalSdk sdk(BenchConfig(1));
  sdk.Init("a0000000000001", "00000000000000000000000000000001", {});
  sdk.rewardedVideo().Load(kPlacement, {});
  double now = 0;
  for (; now < 2; now += kFrame) sdk.AdvanceTo(now);
  if (!sdk.rewardedVideo().IsReady(kPlacement)) state.SkipWithError("no ad cached");
  Frames(state, sdk, now);
}
BENCHMARK(BM_IdleFrame);

void BM_ReloadingFrame(benchmark::State& state) {
  LocalSdk sdk(BenchConfig(1));
  sdk.Init("a0000000000001", "00000000000000000000000000000001", {});
  const Subscription failures =
      sdk.autoRewardedVideo().events().onAdLoadFail.Subscribe([](const AdSender&, const AdEvent&) {});
  sdk.SetFill(false);
  sdk.autoRewardedVideo().AddPlacements({kPlacement});
  double now = 0;
  Frames(state, sdk, now);
}
BENCHMARK(BM_ReloadingFrame);

}  // namespace

BENCHMARK_MAIN();
