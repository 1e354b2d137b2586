// Subscriptions end through their handles: by End(), or by the handle's end with its listener.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "mediation/sdk_fixture.h"

using namespace mediation;

namespace {

const AdSender kSender{"Test"};

TEST(Subscriptions, AHandlerMayEndItsOwnAndOthersDuringTheEvent) {
  AdEventSource source;
  std::vector<std::string> ran;
  Subscription first, second, third;
  first = source.Subscribe([&](const AdSender&, const AdEvent&) { ran.push_back("first"); });
  second = source.Subscribe([&](const AdSender&, const AdEvent&) {
    ran.push_back("second");
    third.End();   // not yet run in this raise: it does not run
    second.End();  // its own
  });
  third = source.Subscribe([&](const AdSender&, const AdEvent&) { ran.push_back("third"); });
  source.Raise(kSender, {});
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(source.subscriptions(), 1u);
  EXPECT_FALSE(second.active());
  source.Raise(kSender, {});
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "first"}));
}

TEST(Subscriptions, ADestroyedListenerHearsNoMore) {
  struct Listener {
    explicit Listener(AdEventSource& source, int& calls)
        : kept(source.Subscribe([&calls](const AdSender&, const AdEvent&) { ++calls; })) {}
    Subscription kept;
  };
  AdEventSource source;
  int calls = 0;
  auto listener = std::make_unique<Listener>(source, calls);
  source.Raise(kSender, {});
  listener.reset();
  source.Raise(kSender, {});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(source.subscriptions(), 0u);
}

TEST(Subscriptions, EndingWaitsForTheHandlerRunningOnAnotherThread) {
  AdEventSource source;
  std::atomic<bool> entered{false}, finished{false};
  Subscription kept = source.Subscribe([&](const AdSender&, const AdEvent&) {
    entered = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
  });
  std::thread raiser([&] { source.Raise(kSender, {}); });
  while (!entered) std::this_thread::yield();
  kept.End();
  EXPECT_TRUE(finished);
  raiser.join();
}

TEST(Subscriptions, AHandleMayOutliveTheSdk) {
  auto sdk = std::make_unique<LocalSdk>(TestConfig());
  int calls = 0;
  Subscription kept =
      sdk->rewardedVideo().events().onAdLoad.Subscribe([&](const AdSender&, const AdEvent&) {
        ++calls;
      });
  EXPECT_TRUE(kept.active());
  sdk.reset();
  EXPECT_FALSE(kept.active());
  kept.End();
  EXPECT_EQ(calls, 0);
}

TEST(Subscriptions, AnSdkListenerEndedDuringItsEventHearsNoLaterOne) {
  SdkHarness run;
  run.sdk->Init(kAppId, kAppKey, {});
  int loads = 0;
  Subscription once;
  once = run.sdk->rewardedVideo().events().onAdLoad.Subscribe(
      [&](const AdSender&, const AdEvent&) {
        ++loads;
        once.End();
      });
  for (int i = 0; i < 3; ++i) {
    run.sdk->rewardedVideo().Load(kRewarded, {});
    run.Advance(1);
  }
  EXPECT_EQ(loads, 1);
}

}  // namespace
