#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "mediation/sdk_fixture.h"

using namespace mediation;
using nlohmann::json;

namespace {

const Extras kExtras = {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}};

class Loads : public SdkTest {
 protected:
  Loads() { sdk->Init(kAppId, kAppKey, {}); }
};

// The two steps enclose the 0.5 s latency: nothing has arrived at 0.4 s, and the event carries
// frame 5, the first at which it is due.
TEST_F(Loads, ALoadIsAnsweredOnTheSdkThreadAfterTheSourcesLatencyNeverInTheCall) {
  sdk->rewardedVideo().Load(kRewarded, kExtras);
  EXPECT_TRUE(heard().empty());
  EXPECT_FALSE(sdk->rewardedVideo().IsReady(kRewarded));
  Advance(0.4);
  EXPECT_TRUE(heard().empty());
  Advance(0.1);
  ASSERT_EQ(Names(), std::vector<std::string>{"RewardedVideo.onAdLoad"});
  const Heard load = heard()[0];
  EXPECT_EQ(load.frame, 5);  // 0.5 s latency
  // Handlers run on another thread than the test's, so whatever they share with it needs a lock.
  EXPECT_NE(load.thread, std::this_thread::get_id());
  EXPECT_EQ(load.event.placementId, kRewarded);
  EXPECT_TRUE(sdk->rewardedVideo().IsReady(kRewarded));
}

TEST_F(Loads, EverySubscriptionRunsOncePerEvent) {
  int calls = 0;
  std::vector<Subscription> kept;
  for (int i = 0; i < 3; ++i) {
    kept.push_back(sdk->rewardedVideo().events().onAdLoad.Subscribe(
        [&calls](const AdSender&, const AdEvent&) { ++calls; }));
  }
  sdk->rewardedVideo().Load(kRewarded, kExtras);
  Advance(1);
  EXPECT_EQ(calls, 3);
  sdk->rewardedVideo().Show(kRewarded);
  Advance(20);
  sdk->rewardedVideo().Load(kRewarded, kExtras);
  Advance(1);
  EXPECT_EQ(calls, 6);
}

struct WinnerCase {
  AdSource source;
  int headerBidding;
  const char* precision;
};

// Not derived from SdkTest, because each case puts its sources into the configuration before the
// SDK is built.
class Winners : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(Winners, TheInformationRecordDescribesTheWinningSource) {
  AdConfig config = TestConfig();
  config.sources[kRewarded] = {GetParam().source, Source("Loser", 1, false, 0)};
  SdkHarness run(std::move(config));
  run.sdk->Init(kAppId, kAppKey, {});
  run.sdk->rewardedVideo().Load(kRewarded, kExtras);
  run.Advance(2);
  const std::vector<Heard> heard = run.heard();
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0].event.adInfo);
  const AdInfo& info = *heard[0].event.adInfo;
  const AdSource& source = GetParam().source;
  EXPECT_DOUBLE_EQ(info.ecpm, source.ecpm);
  EXPECT_DOUBLE_EQ(info.revenue, source.ecpm / 1000);
  EXPECT_EQ(info.isHeaderBidding, GetParam().headerBidding);
  EXPECT_EQ(info.precision, GetParam().precision);
  EXPECT_EQ(info.currency, source.currency);
  EXPECT_EQ(info.adUnitId, source.adUnitId);

  const json raw = json::parse(info.rawJson);
  EXPECT_EQ(raw["network_name"], source.name);
  EXPECT_EQ(raw["placement_id"], kRewarded);
  EXPECT_DOUBLE_EQ(raw["publisher_revenue"].get<double>(), info.revenue);
  EXPECT_EQ(raw["precision"], GetParam().precision);
  EXPECT_EQ(info.ToString(), info.rawJson);
  // The source's view is the source's part of the full view, in the same order.
  ASSERT_FALSE(info.adSourceView.empty());
  EXPECT_EQ(info.adSourceView.front(),
            (std::pair<std::string, std::string>{"network_name", source.name}));
  EXPECT_EQ(info.fullView.size(), raw.size());
  std::size_t at = 0;
  for (const auto& entry : info.fullView) {
    if (at < info.adSourceView.size() && entry == info.adSourceView[at]) ++at;
  }
  EXPECT_EQ(at, info.adSourceView.size());
}

// Works on a copy and replaces the precision that Source derived from the bidding flag.
AdSource WithPrecision(AdSource source, const char* precision, const char* currency = "USD") {
  source.precision = precision;
  source.currency = currency;
  return source;
}

// Only the bidding source counts as header bidding. The third case shows that a precision stated
// by the source is passed on instead of the waterfall's usual one.
INSTANTIATE_TEST_SUITE_P(
    Sources, Winners,
    ::testing::Values(WinnerCase{Source("Fall", 12.5, false, 1), 0, "publisher_defined"},
                      WinnerCase{Source("Bid", 30, true, 1), 1, "exact"},
                      WinnerCase{WithPrecision(Source("Guess", 7, false, 1), "estimated", "CNY"), 0,
                                 "estimated"}));

TEST_F(Loads, TheStatusQueryCarriesTheAdInfoOnlyWhileAnAdIsCached) {
  RewardedVideo& video = sdk->rewardedVideo();
  json status = json::parse(video.CheckStatus(kRewarded));
  // Comparing the whole object also proves that there is no adInfo member.
  EXPECT_EQ(status, (json{{"isLoading", false}, {"isReady", false}}));
  video.Load(kRewarded, kExtras);
  status = json::parse(video.CheckStatus(kRewarded));
  EXPECT_EQ(status["isLoading"], true);
  EXPECT_FALSE(status.contains("adInfo"));
  Advance(1);
  status = json::parse(video.CheckStatus(kRewarded));
  EXPECT_EQ(status["isReady"], true);
  ASSERT_TRUE(status["adInfo"].is_string());
  // adInfo is a string that itself holds JSON, so it is parsed a second time.
  EXPECT_EQ(json::parse(status["adInfo"].get<std::string>())["network_name"], "Plain");
  video.Show(kRewarded);
  // Showing takes the ad out of the cache within the call; no time has to pass.
  EXPECT_FALSE(json::parse(video.CheckStatus(kRewarded)).contains("adInfo"));
}

TEST_F(Loads, ACachedAdExpiresAfterTheCacheTime) {
  sdk->rewardedVideo().Load(kRewarded, kExtras);
  // The ad arrives at 0.5 s and is kept for 100 s, so it expires at 100.5 s: still ready at 100 s,
  // gone at 101 s.
  Advance(100);
  EXPECT_TRUE(sdk->rewardedVideo().IsReady(kRewarded));
  Advance(1);
  EXPECT_FALSE(sdk->rewardedVideo().IsReady(kRewarded));
  EXPECT_EQ(Names(), std::vector<std::string>{"RewardedVideo.onAdLoad"});  // no reload by itself
}

TEST_F(Loads, TheStateTellsPerPlacementWhatIsCachedLoadingShownAndFailed) {
  sdk->rewardedVideo().Load(kRewarded, kExtras);
  sdk->native().Load(kUnknown, {});
  Advance(1);
  sdk->rewardedVideo().Show(kRewarded);
  sdk->rewardedVideo().Load(kRewarded, kExtras);
  const json state = sdk->StateJson();
  EXPECT_EQ(state["initialised"], true);
  EXPECT_EQ(state["placements"], (json{{{"format", "rewarded"},
                                        {"placement", kRewarded},
                                        {"cached", false},
                                        {"loading", true},
                                        {"shows", 1},
                                        {"lastError", nullptr},
                                        {"capped", false}},
                                       {{"format", "native"},
                                        {"placement", kUnknown},
                                        {"cached", false},
                                        {"loading", false},
                                        {"shows", 0},
                                        {"lastError", "unknown_placement"},
                                        {"capped", false}}}));
  EXPECT_EQ(state["showing"]["format"], "rewarded");
}

struct ErrorCase {
  const char* what;
  // When false, Init is not called at all and appKey goes unused.
  bool init;
  std::string appKey;
  std::string placement;
  const char* code;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }

class LoadErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LoadErrors, FailWithAnErrorEventOnTheSdkThread) {
  const ErrorCase& c = GetParam();
  SCOPED_TRACE(c.what);
  SdkHarness run;
  if (c.init) run.sdk->Init(kAppId, c.appKey, {});
  run.sdk->rewardedVideo().Load(c.placement, kExtras);
  EXPECT_TRUE(run.heard().empty());
  run.Advance(1);
  const std::vector<Heard> heard = run.heard();
  ASSERT_EQ(heard.size(), 1u);
  const Heard& h = heard[0];
  EXPECT_EQ(h.name, "RewardedVideo.onAdLoadFail");
  EXPECT_EQ(h.event.errorCode, c.code);
  EXPECT_FALSE(h.event.errorMessage.empty());
  EXPECT_EQ(h.event.errorMessage.find(kAppKey), std::string::npos);
  EXPECT_EQ(h.event.ToString().find(kAppKey), std::string::npos);
  EXPECT_FALSE(run.sdk->rewardedVideo().IsReady(c.placement));
}

// A malformed key and a well-formed key that differs from the configured one both leave the SDK
// uninitialised, so a load fails with the same code as before Init. A malformed placement id has a
// code of its own, apart from an id that the configuration does not hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadErrors,
    ::testing::Values(
        ErrorCase{"before Init", false, kAppKey, kRewarded, "not_initialised"},
        ErrorCase{"after an Init with a malformed key", true, "0123", kRewarded, "not_initialised"},
        ErrorCase{"after an Init with another app's key", true, "ffffffffffffffffffffffffffffffff",
                  kRewarded, "not_initialised"},
        ErrorCase{"a malformed placement id", true, kAppKey, "b12", "invalid_placement"},
        ErrorCase{"an unknown placement", true, kAppKey, kUnknown, "unknown_placement"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(AdsOff, EveryReadyQueryIsFalseAndEveryLoadFails) {
  LocalSdk sdk;
  std::vector<std::string> codes;
  std::mutex mutex;
  auto record = [&](const AdSender&, const AdEvent& e) {
    std::lock_guard lock(mutex);
    codes.push_back(e.errorCode);
  };
  const Subscription kept[] = {sdk.rewardedVideo().events().onAdLoadFail.Subscribe(record),
                               sdk.autoInterstitial().events().onAdLoadFail.Subscribe(record),
                               sdk.banner().events().onAdLoadFail.Subscribe(record),
                               sdk.native().events().onAdLoadFail.Subscribe(record)};
  sdk.Init(kAppId, kAppKey, {});
  sdk.rewardedVideo().Load(kRewarded, kExtras);
  sdk.autoInterstitial().AddPlacements({kInterstitial});
  sdk.banner().Load(kBanner, {});
  sdk.native().Load(kNative, {});
  sdk.AdvanceTo(100);
  EXPECT_EQ(codes, std::vector<std::string>(4, "ads_off"));
  EXPECT_FALSE(sdk.rewardedVideo().IsReady(kRewarded));
  EXPECT_FALSE(sdk.autoInterstitial().IsReady(kInterstitial));
  EXPECT_FALSE(sdk.native().IsReady(kNative));
  EXPECT_EQ(sdk.StateJson()["initialised"], false);
}

TEST(Reproducible, TheSameSeedGivesTheSameEventsInTheSameFrames) {
  auto events = [](std::uint64_t seed) {
    AdConfig config = TestConfig();
    AdSource coy = Source("Coy", 20, false, 0.5);
    coy.minLatency = 0.1;
    coy.maxLatency = 3;
    AdSource bid = Source("Bid", 15, true, 0.5);
    bid.maxLatency = 2;
    config.sources[kInterstitial] = {coy, bid};
    SdkHarness run(std::move(config), seed);
    run.sdk->Init(kAppId, kAppKey, {});
    run.sdk->autoInterstitial().AddPlacements({kInterstitial});
    std::vector<std::string> seen;
    for (int show = 0; show < 6; ++show) {
      run.Advance(20);
      run.sdk->autoInterstitial().Show(kInterstitial);
    }
    run.Advance(20);
    for (const Heard& h : run.heard()) {
      seen.push_back(std::to_string(h.frame) + " " + h.name + " " + h.event.ToString());
    }
    return seen;
  };
  const auto first = events(7);
  EXPECT_EQ(first, events(7));
  EXPECT_NE(first, events(8));
}

}  // namespace
