// The rewarded controller starts its loads from the SDK's Init callback, and its subscriptions
// end with it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/ads_fixture.h"
#include "ads/mediation_ads.h"
#include "engine/core/game_object.h"

namespace ads_test {
namespace {

class ControllerInit : public AdsTest {
 protected:
  void Build() {
    LoadBuilt("init", [&](engine::Scene& s) { o = BuildAdObjects(s, {.isEditAdid = true}); });
  }
  // The placements that the SDK loads or holds an ad for.
  int Loads() const {
    int loads = 0;
    const nlohmann::json state = sdk->StateJson();
    for (const nlohmann::json& p : state["placements"]) {
      loads += p["loading"].get<bool>() || p["cached"].get<bool>();
    }
    return loads;
  }
  AdObjects o;
};

TEST_F(ControllerInit, LoadsAskedBeforeTheInitCallbackStartFromIt) {
  Build();  // its first frame: Init is under way
  o.ads->loadVideo();
  o.ads->LoadInterstitialAdAuto();
  o.ads->loadBannerAd();
  EXPECT_EQ(Loads(), 0);  // no load has reached the SDK yet
  Frames(1);              // the callback
  EXPECT_EQ(Loads(), 3);
  ASSERT_TRUE(Until([&] { return o.ads->IsVideoReady(); }));
  o.ads->removeBannerAd();
  o.ads->loadBannerAd();  // after the callback: at once
  EXPECT_EQ(Loads(), 3);
}

TEST_F(ControllerInit, ADestroyedControllerLeavesNoSubscriptionBehind) {
  Build();
  mediation::RewardedEvents& events = sdk->rewardedVideo().events();
  const std::size_t before = events.onAdLoad.subscriptions();
  o.ads->loadVideo();
  o.ads->loadBannerAd();
  EXPECT_GT(events.onAdLoad.subscriptions(), before);
  EXPECT_GT(sdk->banner().events().onAdLoad.subscriptions(), 0u);
  scene().Destroy(o.ads->gameObject());
  Frames(1);
  EXPECT_EQ(events.onAdLoad.subscriptions(), before);
  EXPECT_EQ(sdk->banner().events().onAdLoad.subscriptions(), 0u);
  Seconds(1);  // the loads it asked for still complete, heard by nobody
}

}  // namespace
}  // namespace ads_test
