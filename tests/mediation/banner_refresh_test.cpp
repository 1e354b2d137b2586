#include <gtest/gtest.h>

#include "mediation/sdk_fixture.h"

using namespace mediation;

namespace {

// Banners refresh every 20 s here, not at the SDK's default.
mediation::AdConfig Every20Seconds() {
  mediation::AdConfig config = TestConfig();
  config.bannerRefreshSeconds = 20;
  return config;
}

class BannerRefresh : public ::testing::Test, public SdkHarness {
 protected:
  BannerRefresh() : SdkHarness(Every20Seconds()) { sdk->Init(kAppId, kAppKey, {}); }
  // The refreshes heard so far, good or failed: their names and their times in seconds.
  void Refreshes(std::vector<std::string>& names, std::vector<double>& times) const {
    names.clear();
    times.clear();
    for (const Heard& h : heard()) {
      if (!h.name.starts_with("Banner.onAdAutoRefresh")) continue;
      names.push_back(h.name == "Banner.onAdAutoRefresh" ? "refresh" : "failed");
      times.push_back(h.frame * 0.1);
    }
  }
};

// Refreshes every 20 s (and the source's 0.5 s to answer) for as long as the banner is on screen,
// a refresh that found no fill included; hidden, it asks for none, and shown again it goes on.
TEST_F(BannerRefresh, AShownBannerRefreshesAtEveryIntervalUntilItIsHidden) {
  sdk->banner().Load(kBanner, {});
  Advance(1);
  sdk->banner().Show(kBanner, BannerPosition::Bottom);
  const double shownAt = now();
  Advance(70);
  sdk->SetFill(false);
  Advance(20);
  sdk->SetFill(true);
  Advance(40);
  std::vector<std::string> names;
  std::vector<double> times;
  Refreshes(names, times);
  EXPECT_EQ(names, (std::vector<std::string>{"refresh", "refresh", "refresh", "failed", "refresh",
                                             "refresh"}));
  double last = shownAt;
  for (double t : times) {
    EXPECT_NEAR(t - last, 20.5, 0.15) << "refresh at " << t;
    last = t;
  }

  sdk->banner().Hide(kBanner);
  Clear();
  Advance(41);  // two intervals
  Refreshes(names, times);
  EXPECT_TRUE(names.empty()) << "a hidden banner refreshes nothing";
  sdk->banner().ShowAgain(kBanner);
  const double backAt = now();
  Advance(42);
  Refreshes(names, times);
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0] - backAt, 20.5, 0.15);
  EXPECT_NEAR(times[1] - times[0], 20.5, 0.15);
}

}  // namespace
