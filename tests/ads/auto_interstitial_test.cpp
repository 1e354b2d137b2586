// Which placement an auto-loading interstitial puts on screen: the one it was asked for by id,
// never the position label that a show passes along for the log.
#include "ads/ads_fixture.h"
#include "ads/mediation_full_screen.h"
#include "ads/mediation_interstitial.h"
#include "ads/mediation_sdk.h"
#include "ads/sdk_manager.h"

namespace ads_test {
namespace {

class AutoInterstitialTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    LoadBuilt("interstitials", [&](engine::Scene& s) {
      s.Create("SdkManager").AddComponent<SdkManager>();
      adapter =
          &s.Create("MediationSdk")
               .AddComponent<MediationSdk>(TestConfig().appId, TestConfig().appKey, kX,
                                           kInterstitial, kFullscreen, kSplash, kBanner, kNative);
    });
    adapter->Init();
  }
  // The placement and format of the video on screen; "" when none is.
  std::pair<std::string, mediation::AdFormat> Showing() const {
    mediation::AdOverlay overlay;
    sdk->ReadOverlay(overlay);
    if (!overlay.hasVideo) return {"", mediation::AdFormat::Rewarded};
    return {overlay.video.placementId, overlay.video.format};
  }

  MediationSdk* adapter = nullptr;
};

TEST_F(AutoInterstitialTest, AShowPutsThePlacementAskedForOnScreenNotThePositionLabel) {
  adapter->LoadInterstitialAd();
  adapter->LoadFullScreenAd();
  const struct {
    const char* name;
    std::function<void()> show;
    std::string placement;
  } cases[] = {
      {"interstitial at the label menu", [&] { adapter->ShowInterstitialAd("menu"); },
       kInterstitial},
      {"full screen at the label over", [&] { adapter->ShowFullScreenAd("over"); }, kFullscreen},
      {"the interstitial wrapper asked for the full-screen id",
       [&] { adapter->Interstitial()->ShowAutoAd(kFullscreen); }, kFullscreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both placements cached, so only the id can tell which one shows.
    ASSERT_TRUE(
        Until([&] { return adapter->IsInterstitialAdReady() && adapter->IsFullScreenAdReady(); }));
    c.show();
    Frames(1);
    EXPECT_EQ(Showing(), std::pair(c.placement, mediation::AdFormat::Interstitial));
    ASSERT_TRUE(Until([&] { return Showing().first.empty(); })) << "the video closes";
  }
}

}  // namespace
}  // namespace ads_test
