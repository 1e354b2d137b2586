#include <gtest/gtest.h>

#include "mediation/sdk_fixture.h"

using namespace mediation;

namespace {

class AutoReload : public SdkTest {
 protected:
  AutoReload() { sdk->Init(kAppId, kAppKey, {}); }
  // Frames at which events of NAME were heard.
  std::vector<int> FramesOf(const std::string& name) const {
    std::vector<int> frames;
    for (const Heard& h : heard()) {
      if (h.name == name) frames.push_back(h.frame);
    }
    return frames;
  }
};

TEST_F(AutoReload, FailuresAreRetriedAfterADelayThatDoublesUpToItsCeiling) {
  sdk->SetFill(false);
  sdk->autoRewardedVideo().AddPlacements({kRewarded});
  Advance(60);
  // Each request takes 0.5 s; the retries wait 2, 4, 8, then 10 s (the ceiling) each time.
  const std::vector<int> failures = FramesOf("AutoRewardedVideo.onAdLoadFail");
  ASSERT_GE(failures.size(), 6u);
  std::vector<int> gaps;
  for (std::size_t i = 1; i < 6; ++i) gaps.push_back(failures[i] - failures[i - 1]);
  EXPECT_EQ(gaps, (std::vector<int>{25, 45, 85, 105, 105}));
  for (const Heard& h : heard()) EXPECT_EQ(h.event.errorCode, "no_fill");

  // Once a request fills, the next failures start again from the first delay (the reload
  // begins as the show does).
  sdk->SetFill(true);
  Advance(11);
  ASSERT_TRUE(sdk->autoRewardedVideo().IsReady(kRewarded));
  sdk->SetFill(false);
  Clear();
  sdk->autoRewardedVideo().Show(kRewarded);
  Advance(17);
  const std::vector<int> again = FramesOf("AutoRewardedVideo.onAdLoadFail");
  ASSERT_EQ(again.size(), 4u);
  EXPECT_EQ(again[1] - again[0], 25);
  EXPECT_EQ(again[2] - again[1], 45);
}

// A banner is retried as a kept-loaded placement is, and shows once fill returns, where it was
// asked to; a removed banner is not retried.
TEST_F(AutoReload, AFailedBannerLoadIsRetriedAndTheBannerShowsOnceFillReturns) {
  sdk->SetFill(false);
  sdk->banner().Load(kBanner, {});
  sdk->banner().Show(kBanner, BannerPosition::Bottom);
  Advance(30);
  const std::vector<int> failures = FramesOf("Banner.onAdLoadFail");
  ASSERT_GE(failures.size(), 5u);
  std::vector<int> gaps;
  for (std::size_t i = 1; i < 5; ++i) gaps.push_back(failures[i] - failures[i - 1]);
  EXPECT_EQ(gaps, (std::vector<int>{25, 45, 85, 105}));
  sdk->SetFill(true);
  Advance(11);
  AdOverlay overlay;
  sdk->ReadOverlay(overlay);
  ASSERT_EQ(overlay.banners.size(), 1u);
  EXPECT_EQ(FramesOf("Banner.onAdLoad").size(), 1u);

  sdk->SetFill(false);
  sdk->banner().Clean(kBanner);
  sdk->banner().Load(kBanner, {});
  sdk->banner().Clean(kBanner);  // the load under way no longer counts: nothing to retry
  Clear();
  Advance(30);
  EXPECT_TRUE(FramesOf("Banner.onAdLoadFail").empty());
}

TEST_F(AutoReload, AShownOrExpiredAdIsReplacedBySelf) {
  sdk->autoRewardedVideo().AddPlacements({kRewarded});
  sdk->autoRewardedVideo().AddPlacements({kRewarded});  // already kept: no second request
  Advance(1);
  EXPECT_EQ(FramesOf("AutoRewardedVideo.onAdLoad"), std::vector<int>{5});
  sdk->autoRewardedVideo().Show(kRewarded);
  Advance(1);
  EXPECT_TRUE(sdk->autoRewardedVideo().IsReady(kRewarded));  // while the video plays
  Advance(15);
  Clear();
  Advance(100);  // the cache time
  EXPECT_EQ(FramesOf("AutoRewardedVideo.onAdLoad").size(), 1u);
  EXPECT_TRUE(sdk->autoRewardedVideo().IsReady(kRewarded));
}

TEST_F(AutoReload, PlacementsAddedBeforeInitLoadOnceInitSucceeds) {
  SdkHarness early;
  early.sdk->autoInterstitial().AddPlacements({kInterstitial});
  early.Advance(5);
  ASSERT_EQ(early.heard().size(), 1u);
  EXPECT_EQ(early.heard()[0].event.errorCode, "not_initialised");
  early.sdk->Init(kAppId, kAppKey, {});
  early.Advance(1);
  EXPECT_TRUE(early.sdk->autoInterstitial().IsReady(kInterstitial));
}

}  // namespace
