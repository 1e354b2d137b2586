// Init's completion callback, and the player's consent in every request and across starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/main_thread.h"
#include "engine/prefs/prefs_store.h"
#include "mediation/sdk_fixture.h"

using namespace mediation;

namespace {

// What an Init callback reported. The count shows whether it came once, twice or not at all, which
// the result alone could not.
struct Outcome {
  int calls = 0;
  InitResult result;
  std::thread::id thread;
};

// The callback holds a reference and runs later, from the main-thread queue, so the Outcome must
// still exist then.
InitCallback Into(Outcome& outcome) {
  return [&outcome](const InitResult& result) {
    ++outcome.calls;
    outcome.result = result;
    outcome.thread = std::this_thread::get_id();
  };
}

class InitCompletion : public StoredSdkTest {
 protected:
  // Frames of the application: the SDK advances, then the main-thread queue drains.
  void Frames(double seconds) {
    // Ten frames a second. Adding 0.5 rounds to the nearest frame, so a product just under a whole
    // number does not lose one.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      Advance(0.1);
      engine::MainThread::Drain();
    }
  }
};

TEST_F(InitCompletion, ReportsSuccessOnceOnTheMainThreadAndTheLoadsAskedMeanwhileGoAhead) {
  Outcome outcome;
  sdk->Init(kAppId, kAppKey, Into(outcome));
  // Asked while Init is still under way, the load is held back instead of refused, and the ad is
  // ready once Init has succeeded.
  sdk->rewardedVideo().Load(kRewarded, {});
  EXPECT_EQ(outcome.calls, 0);  // never inside the call
  EXPECT_EQ(sdk->StateJson()["initialised"], false);
  Frames(1);
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.result.success);
  EXPECT_EQ(outcome.result.reason, "");
  EXPECT_EQ(outcome.thread, std::this_thread::get_id());
  EXPECT_TRUE(sdk->rewardedVideo().IsReady(kRewarded));
}

TEST_F(InitCompletion, AFailureSaysWhyAndTheLoadsThatWaitedFailWithoutTheKey) {
  Outcome outcome;
  // The key has the right form but is not the one for this app, so the failure arrives through the
  // callback after Init has run.
  sdk->Init(kAppId, "ffffffffffffffffffffffffffffffff", Into(outcome));
  sdk->rewardedVideo().Load(kRewarded, {});
  sdk->autoInterstitial().AddPlacements({kInterstitial});
  Frames(1);
  ASSERT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.result.success);
  EXPECT_EQ(outcome.result.reason, "the app key does not match the app");
  // Both waiting requests are answered, in the order they were made, so no caller is left without
  // an event.
  EXPECT_EQ(Names(), (std::vector<std::string>{"RewardedVideo.onAdLoadFail",
                                               "AutoInterstitial.onAdLoadFail"}));
  for (const Heard& h : heard()) EXPECT_EQ(h.event.errorCode, "not_initialised");
  // A later Init with the right key succeeds, and the kept-loaded placement loads then.
  Outcome second;
  sdk->Init(kAppId, kAppKey, Into(second));
  Frames(1);
  EXPECT_TRUE(second.result.success);
  EXPECT_TRUE(sdk->autoInterstitial().IsReady(kInterstitial));
}

TEST_F(InitCompletion, WithAdsOffTheCallbackStillComes) {
  // An SDK built with no configuration. It is not the fixture's own, so the test advances it and
  // drains the queue itself.
  LocalSdk off;
  Outcome outcome;
  off.Init(kAppId, kAppKey, Into(outcome));
  off.AdvanceTo(0.1);
  engine::MainThread::Drain();
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_FALSE(outcome.result.success);
  EXPECT_EQ(outcome.result.reason, "ads are off");
}

class ConsentTest : public StoredSdkTest {
 protected:
  ConsentTest() { sdk->Init(kAppId, kAppKey, {}); }
  // The ad that the next load of the rewarded placement brings.
  AdInfo LoadedInfo() {
    // Earlier events are dropped first, so an ad from a previous load cannot be taken for this
    // one.
    Clear();
    sdk->rewardedVideo().Load(kRewarded, {});
    Advance(1);
    for (const Heard& h : heard()) {
      if (h.name == "RewardedVideo.onAdLoad" && h.event.adInfo) return *h.event.adInfo;
    }
    // The test is marked as failed but goes on with an empty AdInfo, since a function that returns
    // a value cannot use ASSERT.
    ADD_FAILURE() << "no load";
    return {};
  }
};

TEST_F(ConsentTest, UnknownAtTheFirstStartAndOnlyGrantedPersonalises) {
  EXPECT_EQ(sdk->consent(), Consent::Unknown);
  EXPECT_EQ(sdk->StateJson()["consent"], "unknown");
  EXPECT_FALSE(LoadedInfo().personalised);
  struct Case {
    Consent consent;
    const char* name;
    bool personalised;
  };
  // Denied comes twice so that the way back from granted is checked as well as the first refusal.
  for (const Case& c : {Case{Consent::Denied, "denied", false},
                        Case{Consent::Granted, "granted", true},
                        Case{Consent::Denied, "denied", false}}) {
    SCOPED_TRACE(c.name);
    sdk->SetConsent(c.consent);
    // Each LoadedInfo leaves its ad cached for the next round to show, the first one coming from
    // the check before the loop. The 20 s let the video finish.
    sdk->rewardedVideo().Show(kRewarded);  // the cached ad goes, so the next load asks anew
    Advance(20);
    EXPECT_EQ(LoadedInfo().personalised, c.personalised);
    const nlohmann::json state = sdk->StateJson();
    EXPECT_EQ(state["consent"], c.name);
    EXPECT_EQ(state["personalised"], c.personalised);
  }
}

TEST_F(ConsentTest, TheChoiceIsStoredAtOnceAndReadAtTheNextStart) {
  sdk->SetConsent(Consent::Granted);
  // Nothing is saved or shut down in between, so SetConsent itself must have written the choice.
  // Both values go through storage, which shows that a later choice replaces the stored one.
  Reopen();
  EXPECT_EQ(engine::Prefs::GetString("AdConsent"), "granted");
  Restart();
  EXPECT_EQ(sdk->consent(), Consent::Granted);
  sdk->SetConsent(Consent::Denied);
  Reopen();
  Restart();
  EXPECT_EQ(sdk->consent(), Consent::Denied);
  EXPECT_EQ(engine::Prefs::GetString("AdConsent"), "denied");
}

TEST_F(ConsentTest, AStoredValueOfAnotherKindCountsAsUnknown) {
  // A text that is none of the known names must not grant anything, so it is read as no choice
  // made.
  engine::Prefs::SetString("AdConsent", "maybe");
  Restart();
  EXPECT_EQ(sdk->consent(), Consent::Unknown);
}

TEST_F(ConsentTest, WithdrawingItAsksTheLoadUnderWayAgainAndDropsCachedPersonalisedAds) {
  sdk->SetConsent(Consent::Granted);
  sdk->autoInterstitial().AddPlacements({kInterstitial});
  Advance(1);
  ASSERT_TRUE(sdk->autoInterstitial().IsReady(kInterstitial));
  sdk->rewardedVideo().Load(kRewarded, {});
  // A request takes 0.5 s, so at 0.2 s it has gone out with the old consent and has no answer yet.
  Advance(0.2);  // under way
  Clear();
  sdk->SetConsent(Consent::Denied);
  Advance(1);
  std::vector<AdInfo> loaded;
  for (const Heard& h : heard()) {
    // The leading dot and the exact ending take in loads from either sender and leave out
    // onAdLoadFail.
    if (h.name.ends_with(".onAdLoad")) loaded.push_back(*h.event.adInfo);
  }
  // A third load would mean that the answer to the request made under the old consent had still
  // been accepted.
  ASSERT_EQ(loaded.size(), 2u);  // the interstitial loaded again, the rewarded once
  for (const AdInfo& info : loaded) EXPECT_FALSE(info.personalised);
  EXPECT_TRUE(sdk->autoInterstitial().IsReady(kInterstitial));
}

}  // namespace
