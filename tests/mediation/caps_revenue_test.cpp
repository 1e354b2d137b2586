// Frequency caps kept across starts, the revenue of every impression, and test mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/wall_clock.h"
#include "mediation/sdk_fixture.h"

using namespace mediation;
using Names_ = std::vector<std::string>;

namespace {

// At most two rewarded shows in any 60 s.
AdConfig CappedConfig() {
  AdConfig config = TestConfig();
  config.frequencyCaps[kRewarded] = {2, 60};
  return config;
}

// The cap's window runs on the wall clock while videos and loads run on the SDK's own time, so the
// tests have to move both.
class Caps : public StoredSdkTest {
 protected:
  Caps() { Start(); }
  // Called again after Reopen, it plays a later start of the program with the same cap, so only
  // the stored shows carry over.
  void Start() {
    Restart(CappedConfig());
    sdk->Init(kAppId, kAppKey, {});
    sdk->SetViewerMode(ViewerMode::Skip);  // each video closes after a second
  }
  // Loads and shows one rewarded video; the names of the show's events.
  Names_ ShowOnce() {
    // The load event is cleared away, so the first name returned is the show's own outcome: a
    // start, or a failure when capped. 1.5 s is enough for the one-second video to close. The wall
    // clock then moves by the same 1 + 1.5 = 2.5 s, which spaces the shows 2.5 s apart for the
    // cap.
    sdk->rewardedVideo().Load(kRewarded, {});
    Advance(1);
    Clear();
    sdk->rewardedVideo().Show(kRewarded);
    Advance(1.5);
    engine::WallClock::Advance(2.5);
    return Names();
  }
  // It also answers false when the placement is not in the state at all.
  bool CappedInState() const {
    const nlohmann::json state = sdk->StateJson();
    for (const nlohmann::json& p : state["placements"]) {
      if (p["placement"] == kRewarded) return p["capped"].get<bool>();
    }
    return false;
  }
};

TEST_F(Caps, TheShowBeyondTheCapFailsAtOnceWithAClearErrorAndNoVideo) {
  EXPECT_EQ(ShowOnce()[0], "RewardedVideo.onAdVideoStart");
  EXPECT_FALSE(CappedInState());
  EXPECT_EQ(ShowOnce()[0], "RewardedVideo.onAdVideoStart");
  EXPECT_TRUE(CappedInState());
  sdk->rewardedVideo().Load(kRewarded, {});
  Advance(1);
  Clear();
  sdk->rewardedVideo().Show(kRewarded);
  // Checked before time advances: a capped show never covers the screen, even for a moment, and
  // its failure event is heard on the next advance.
  EXPECT_FALSE(sdk->CoversScreen());
  Advance(0.1);
  ASSERT_EQ(Names(), Names_{"RewardedVideo.onAdVideoFail"});
  const AdEvent failure = heard()[0].event;
  EXPECT_EQ(failure.errorCode, "capped");
  EXPECT_NE(failure.errorMessage.find("2 shows in 60 s"), std::string::npos) << failure.errorMessage;
  EXPECT_TRUE(sdk->rewardedVideo().IsReady(kRewarded));  // the ad waits for a later show
}

TEST_F(Caps, TheShowsCountAcrossARestartUntilTheWindowHasPassed) {
  ShowOnce();
  ShowOnce();
  Reopen();
  Start();
  sdk->rewardedVideo().Load(kRewarded, {});
  Advance(1);
  EXPECT_TRUE(CappedInState());
  EXPECT_EQ(ShowOnce(), Names_{"RewardedVideo.onAdVideoFail"});
  // Counting from the first show, two shows and the refused try have taken 7.5 s. Another 55 s
  // makes 62.5 s, so the first show is older than 60 s and no longer counts towards the two.
  engine::WallClock::Advance(60 - 2 * 2.5);  // the first show leaves the window
  EXPECT_FALSE(CappedInState());
  EXPECT_EQ(ShowOnce()[0], "RewardedVideo.onAdVideoStart");
}

TEST_F(Caps, AClockSetBackKeepsNoShowCountedLongerThanTheWindow) {
  ShowOnce();
  ShowOnce();
  // A day back puts both stored shows in the future. Taken literally they would block the
  // placement for a day and a minute; instead it stays capped at first and is free again 61 s
  // later.
  engine::WallClock::Shift(-86400);
  EXPECT_TRUE(CappedInState());
  engine::WallClock::Advance(61);
  EXPECT_FALSE(CappedInState());
}

TEST_F(Caps, OtherPlacementsAreNotCapped) {
  ShowOnce();
  ShowOnce();
  // The interstitial has no entry in frequencyCaps, so the two rewarded shows that used up the
  // other cap do not touch it.
  sdk->autoInterstitial().AddPlacements({kInterstitial});
  Advance(1);
  Clear();
  sdk->autoInterstitial().Show(kInterstitial);
  Advance(0.1);
  EXPECT_EQ(Names()[0], "AutoInterstitial.onShow");
}

// Rewarded sells at eCPM 10 USD; the native placement at eCPM 9 in CNY, 0.14 USD each.
AdConfig PricedConfig(bool testMode) {
  AdConfig config = TestConfig();
  AdSource yuan = Source("Yuan", 9, false, 1);
  yuan.currency = "CNY";
  // Replaces the sources of the native placement alone, so one impression needs converting and the
  // others are already in USD.
  config.sources[kNative] = {yuan};
  config.usdRates["CNY"] = 0.14;
  config.testMode = testMode;
  return config;
}

class Revenue : public StoredSdkTest {
 protected:
  void Start(bool testMode) {
    Restart(PricedConfig(testMode));
    // Subscribed before Init, so no impression can be missed. The two lists grow together:
    // senders[i] raised events[i].
    kept = sdk->onAdRevenue().Subscribe([this](const AdSender& sender, const AdEvent& e) {
      events.push_back(e);
      senders.push_back(sender.name);
    });
    sdk->Init(kAppId, kAppKey, {});
    sdk->SetViewerMode(ViewerMode::Skip);
    sdk->rewardedVideo().Load(kRewarded, {});
    sdk->native().Load(kNative, {});
    sdk->banner().Load(kBanner, {});
    // One second lets all three loads finish before anything is shown, which fixes the order of
    // the impressions: rewarded, native, banner.
    Advance(1);
    sdk->rewardedVideo().Show(kRewarded);
    sdk->native().Render(kNative, std::make_shared<NativeView>(NativeLayout{}));
    sdk->banner().Show(kBanner, BannerPosition::Bottom);
    Advance(31);  // the banner's first refresh
  }
  std::vector<AdEvent> events;
  std::vector<std::string> senders;
  Subscription kept;
};

TEST_F(Revenue, EachImpressionEarnsItsEcpmOverAThousandInUsdAndTheTotalsAddUp) {
  Start(false);
  ASSERT_EQ(senders, (Names_{"RewardedVideo", "Native", "Banner", "Banner"}));
  EXPECT_DOUBLE_EQ(events[0].revenueUsd, 0.01);
  EXPECT_DOUBLE_EQ(events[1].revenueUsd, 0.009 * 0.14);
  EXPECT_DOUBLE_EQ(events[2].revenueUsd, 0.01);
  EXPECT_EQ(events[1].adInfo->currency, "CNY");
  const nlohmann::json revenue = sdk->StateJson()["revenue"];
  EXPECT_EQ(revenue["impressions"], 4);
  EXPECT_NEAR(revenue["usd"].get<double>(), 0.03 + 0.009 * 0.14, 1e-9);
}

TEST_F(Revenue, TestAdsAreMarkedEverywhereAndEarnNothing) {
  Start(true);
  // The events still come, one for each impression; only their worth is zero.
  ASSERT_EQ(events.size(), 4u);
  for (const AdEvent& e : events) {
    EXPECT_EQ(e.revenueUsd, 0);
    EXPECT_TRUE(e.adInfo->isTest);
  }
  EXPECT_EQ(sdk->StateJson()["revenue"]["usd"], 0.0);
  AdOverlay overlay;
  sdk->ReadOverlay(overlay);
  ASSERT_EQ(overlay.banners.size(), 1u);
  ASSERT_EQ(overlay.natives.size(), 1u);
  EXPECT_TRUE(overlay.banners[0].test);
  EXPECT_TRUE(overlay.natives[0].test);
  // In Skip mode a video closes after a second; Watch leaves it up while the overlay and the state
  // are read.
  sdk->SetViewerMode(ViewerMode::Watch);
  sdk->rewardedVideo().Load(kRewarded, {});
  Advance(1);
  sdk->rewardedVideo().Show(kRewarded);
  sdk->ReadOverlay(overlay);
  EXPECT_TRUE(overlay.hasVideo && overlay.video.test);
  EXPECT_EQ(sdk->StateJson()["showing"]["test"], true);
}

TEST_F(Revenue, OutsideTestModeNothingIsMarked) {
  Start(false);
  AdOverlay overlay;
  sdk->ReadOverlay(overlay);
  ASSERT_EQ(overlay.banners.size(), 1u);
  EXPECT_FALSE(overlay.banners[0].test);
  sdk->rewardedVideo().Load(kRewarded, {});
  Advance(1);
  sdk->SetViewerMode(ViewerMode::Watch);
  sdk->rewardedVideo().Show(kRewarded);
  // Outside test mode the member is absent, not false, so readers of the state have to test for
  // its presence.
  EXPECT_FALSE(sdk->StateJson()["showing"].contains("test"));
}

}  // namespace
