/*
 * Drives the ad adapter and its per-format wrappers over the local SDK on a headless engine, then
 * reads the effects back from the log, the overlay and the ad manager's label. A test calls Build
 * to fill a scene, then Init on the adapter, which adds the wrappers that the later load and show
 * calls go through. Frames have to run before a load is answered, so tests wait with Until or
 * Seconds between asking and checking. The layout and base-class tests need no scene.
 */
#include "ads/ads_fixture.h"
#include "ads/ads_sdk_base.h"
#include "ads/mediation_banner.h"
#include "ads/mediation_native_ad.h"
#include "ads/mediation_reward_video.h"
#include "ads/mediation_sdk.h"
#include "ads/mediation_splash.h"
#include "ads/sdk_manager.h"
#include "engine/ui/text.h"

namespace ads_test {
namespace {

// The ad manager (debug as asked) and the adapter of every format, on objects of their own.
class AdapterTest : public AdsTest {
 protected:
  // Leaves Init to the test, so that a test can choose when the wrappers appear and which log
  // lines belong to it. The flags are set inside the scene callback, before the first frame runs.
  void Build(bool debug, bool withSplash = false, bool openSplash = false) {
    LoadBuilt("adapter", [&](engine::Scene& s) {
      manager = &s.Create("SdkManager").AddComponent<SdkManager>();
      manager->isDebug = debug;
      manager->information = &s.Create("information").AddComponent<engine::Text>();
      engine::GameObject& object = s.Create("MediationSdk");
      adapter =
          &object.AddComponent<MediationSdk>(TestConfig().appId, TestConfig().appKey, kX,
                                             kInterstitial, kFullscreen, kSplash, kBanner, kNative);
      adapter->isOpenSplash = openSplash;
      if (withSplash) object.AddComponent<MediationSplash>();
    });
  }
  // The lines written since the last call that come from the adapter or its wrappers.
  std::vector<std::string> AdapterLines() {
    // Filters by prefix but clears the whole log, so lines from other sources are gone as well
    // after a call. A test that needs those has to look with log.Has first.
    std::vector<std::string> found;
    for (const std::string& line : log.lines()) {
      if (line.starts_with("SDK ") || line.starts_with("showAutoAd ")) found.push_back(line);
    }
    log.Clear();
    return found;
  }
  // Both belong to the scene and stay null until Build has run.
  SdkManager* manager = nullptr;
  MediationSdk* adapter = nullptr;
};

using Lines = std::vector<std::string>;

// Counts the components that are a T or derive from it; each comparison adds 0 or 1.
template <class T>
std::size_t CountOn(const engine::GameObject& object) {
  std::size_t count = 0;
  for (const auto& c : object.components()) count += dynamic_cast<const T*>(c.get()) != nullptr;
  return count;
}

TEST_F(AdapterTest, RequestsAreLoggedUnderTheSdkTagWhileDebugging) {
  Build(/*debug=*/true);
  adapter->Init();
  // Discards what Init wrote, so the first case starts from an empty log.
  AdapterLines();
  const struct {
    const char* name;
    std::function<void()> call;
    Lines lines;
  } cases[] = {
      {"reward load", [&] { adapter->LoadRewardAd(); }, {"SDK 准备播放广告"}},
      {"interstitial show",
       [&] { adapter->ShowInterstitialAd("any"); },
       {"showAutoAd False", "SDK 准备播放广告"}},
      {"full-screen load", [&] { adapter->LoadFullScreenAd(); }, {"SDK 加载广告"}},
      {"interstitial load", [&] { adapter->LoadInterstitialAd(); }, {"SDK 加载广告"}},
      {"splash without a wrapper", [&] { adapter->LoadSplashAd(); }, {}},
  };
  // The cases share one adapter and run in order. No frame passes between a call and its check, so
  // the expected lines have to be written during the call itself.
  for (const auto& c : cases) {
    c.call();
    EXPECT_EQ(AdapterLines(), c.lines) << c.name;
  }
  EXPECT_FALSE(adapter->IsSplashAdReady());
}

TEST_F(AdapterTest, SilentOutsideDebugAndTheSplashIsNeverReady) {
  Build(/*debug=*/false, /*withSplash=*/true, /*openSplash=*/true);
  adapter->Init();
  adapter->LoadRewardAd();
  adapter->ShowInterstitialAd("any");
  EXPECT_EQ(AdapterLines(), Lines{});
  ASSERT_NE(adapter->SplashAd(), nullptr);
  EXPECT_FALSE(adapter->IsSplashAdReady());
  // Turned on only after the first Init, so the single line expected next comes from the second
  // Init.
  manager->isDebug = true;
  adapter->Init();  // a second Init adds no wrapper and finds the splash again
  EXPECT_EQ(AdapterLines(), Lines{"SDK 加载广告"});
  // An Init that added wrappers unconditionally would leave 2 here.
  EXPECT_EQ(CountOn<MediationRewardVideo>(adapter->gameObject()), 1u);
}

TEST_F(AdapterTest, AfterDisposeTheRewardedOperationsHaveNoWrapperUntilTheNextInit) {
  Build(true);
  adapter->Init();
  adapter->DisposeAds();
  AdapterLines();
  adapter->LoadRewardAd();
  EXPECT_FALSE(adapter->IsRewardAdReady());
  EXPECT_EQ(AdapterLines(), Lines{});
  adapter->Init();
  ASSERT_NE(adapter->RewardVideo(), nullptr);
  // Disposing makes the adapter let go of its wrapper but leaves the component on the object, so
  // the new one is the second.
  EXPECT_EQ(CountOn<MediationRewardVideo>(adapter->gameObject()), 2u);
}

TEST_F(AdapterTest, AFailedRewardedPlaybackReachesTheAdManagerOnScreenAndTheTaggedLog) {
  Build(false);
  adapter->Init();
  adapter->LoadRewardAd();
  ASSERT_TRUE(Until([&] { return adapter->IsRewardAdReady(); }));
  // Set only once the video is ready: the load must succeed for the playback to be what fails.
  sdk->SetPlayFail(true);
  adapter->ShowRewardAd("continue");
  ASSERT_TRUE(Until([&] { return !manager->information->text.empty(); }));
  EXPECT_EQ(manager->information->text, "(play_failed)the video could not be played");
  EXPECT_TRUE(log.Has("HOVER_ADS: OnErrorthe video could not be played"));
  // Braces in a code or message must come through unchanged, so neither may be used as a format
  // string: "E{1}" gives "(E{1})" on the label.
  manager->OnAdError("E{1}", "bad {placement} {0}");
  EXPECT_EQ(manager->information->text, "(E{1})bad {placement} {0}");
}

TEST_F(AdapterTest, ARewardedLoadWhileAVideoIsReadyDoesNothingEvenForAnotherId) {
  Build(false);
  adapter->Init();
  MediationRewardVideo& video = *adapter->RewardVideo();
  video.LoadRewardVideoAd(kX);
  ASSERT_TRUE(Until([&] { return video.IsReady(); }));
  // The wrapper returns before it stores the new id; otherwise Adid would name kY while the cached
  // video is for kX.
  video.LoadRewardVideoAd(kY);
  EXPECT_EQ(video.Adid(), kX);
}

TEST_F(AdapterTest, TheInterstitialLogsFromItsFirstLoadTheFullScreenOnlyAfterADebugShow) {
  Build(false);
  adapter->Init();
  log.Clear();
  adapter->LoadInterstitialAd();
  adapter->LoadFullScreenAd();
  // Long enough for both loads to be answered, as the test source fills after 0.2 s.
  Seconds(1);
  // Counts lines that contain the text, not exact matches as LogLines::Count does, because the
  // wrappers' lines carry more around it.
  auto count = [this](const std::string& part) {
    int n = 0;
    for (const std::string& line : log.lines()) n += line.find(part) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count(" SetAutoLoadExtra " + kInterstitial), 1);
  EXPECT_EQ(count(" SetAutoLoadExtra " + kFullscreen), 0);
  // One facility for both: the interstitial wrapper hears the loads of both placements.
  EXPECT_EQ(count(" onAdLoad "), 2);
  adapter->ShowFullScreenAd("over");  // not debugging: stays silent
  adapter->LoadFullScreenAd();
  Seconds(1);
  EXPECT_EQ(count(" SetAutoLoadExtra " + kFullscreen), 0);
}

TEST_F(AdapterTest, TheBannerShowsAtTheBottomInItsRectangleThenOnlyAgain) {
  Build(false);
  adapter->Init();
  MediationBanner& banner = *adapter->Banner();
  adapter->LoadBannerAd();
  ASSERT_TRUE(Until([&] { return adapter->IsBannerAdReady(); }));
  // The second show must reuse the banner on screen: the overlay still holds one, in the same
  // place. The rectangle spans the 1080 width and is 150 high, so its top is at 1920 - 150 = 1770.
  for (int call = 0; call < 2; ++call) {
    adapter->ShowBannerAd("menu");
    Frames(1);
    mediation::AdOverlay overlay;
    sdk->ReadOverlay(overlay);
    ASSERT_EQ(overlay.banners.size(), 1u);
    const mediation::AdRect& r = overlay.banners[0].rect;
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.width, r.height}),
              (std::vector<int>{0, 1770, 1080, 150}));
  }
  banner.hideBannerAd();
  banner.removeBannerAd();
  Frames(1);
  EXPECT_TRUE(banner.IsReady()) << "loaded until the next load";
  // No frame runs before the next check, so readiness has to drop when the load is asked for, not
  // when it is answered.
  banner.loadBannerAd(kBanner);
  EXPECT_FALSE(banner.IsReady());
}

// The band's elements are laid out on a grid and scaled into the band, whatever its size: each
// inside the band, the dislike button in its top right corner, the colours as designed.
TEST(NativeLayout, EveryElementLiesInsideTheBandOfAnySize) {
  using mediation::AdRect;
  // The sizes include one that does not divide evenly (403 x 175) and one that starts away from
  // the left edge (x = 300).
  for (const AdRect band : {AdRect{0, 1420, 1080, 500}, AdRect{0, 720, 540, 240},
                            AdRect{0, 525, 403, 175}, AdRect{300, 0, 100, 100}}) {
    const mediation::NativeLayout layout = MediationNativeAd::Layout(band);
    const mediation::NativeElement& p = layout.parent;
    EXPECT_EQ((std::vector<int>{p.x, p.y, p.width, p.height}),
              (std::vector<int>{band.x, band.y, band.width, band.height}));
    // Elements are placed relative to the band, whereas the parent is in screen pixels. For the
    // band at x = 300 with width 100, an element's right edge is therefore compared with 100, not
    // 400.
    for (const mediation::NativeElement* e :
         {&layout.appIcon, &layout.mainImage, &layout.title, &layout.description, &layout.adLogo,
          &layout.callToAction, &layout.dislike}) {
      EXPECT_GE(e->x, 0);
      EXPECT_GE(e->y, 0);
      EXPECT_GT(e->width, 0);
      EXPECT_GT(e->height, 0);
      EXPECT_LE(e->x + e->width, band.width) << band.width;
      EXPECT_LE(e->y + e->height, band.height) << band.height;
    }
    // Exact equality, so rounding while scaling may not leave a gap: in the 403 wide band the
    // button has to end at 403.
    EXPECT_EQ(layout.dislike.x + layout.dislike.width, band.width);
    EXPECT_EQ(layout.dislike.y, 0);
  }
  const mediation::NativeLayout layout = MediationNativeAd::Layout({0, 1420, 1080, 500});
  EXPECT_EQ(layout.callToAction.backgroundColor, "#ff21bcab");
  EXPECT_EQ(layout.dislike.backgroundColor, "#00000000");
  EXPECT_EQ(layout.description.textColor, "#777777");
  EXPECT_EQ(layout.description.textSize, 10);
  EXPECT_TRUE(layout.custom.empty());
}

TEST_F(AdapterTest, NativeLoadsOnceAMinuteAndItsCloseButtonRemovesTheAd) {
  Build(false);
  adapter->Init();
  MediationNativeAd& native = *adapter->NativeAd();
  adapter->LoadNativeAd();
  EXPECT_EQ(native.Adid(), "") << "the game clock is below a minute";
  // Takes the game clock past the minute that the wrapper wants before it accepts a load.
  Seconds(60.1);
  adapter->LoadNativeAd();
  EXPECT_EQ(native.Adid(), kNative);
  ASSERT_TRUE(Until([&] { return adapter->IsNativeAdReady(); }));
  // About half a minute after the accepted load, so the next request still falls inside the minute
  // and must not disturb the cached ad.
  Seconds(30);
  native.loadNative(kX);
  EXPECT_EQ(native.Adid(), kNative) << "dropped, and its id not kept";
  adapter->ShowNativeAd("over");
  Frames(2);
  mediation::AdOverlay overlay;
  sdk->ReadOverlay(overlay);
  ASSERT_EQ(overlay.natives.size(), 1u);
  EXPECT_EQ(overlay.natives[0].layout.parent.y, 1420);
  // The point (1050, 1450) lies 30 pixels inside the band's top right corner, as the band starts
  // at y = 1920 - 500 = 1420.
  EXPECT_TRUE(sdk->Press(1080 - 30, 1420 + 30));  // the dislike button, debug off
  ASSERT_TRUE(Until([&] {
    sdk->ReadOverlay(overlay);
    return overlay.natives.empty();
  }));
}

// One set of handlers per wrapper however many loads go ahead, so a long run's handlers stay
// as they are and a failed load is reported once.
TEST_F(AdapterTest, NativeLoadsKeepOneSetOfHandlersAndReportAFailureOnce) {
  Build(true);
  adapter->Init();
  const mediation::NativeEvents& events = sdk->native().events();
  // The SDK's native events are shared, so the counts are taken before the first load and compared
  // as differences afterwards.
  const std::size_t loads = events.onAdLoad.subscriptions();
  const std::size_t closes = events.onAdCloseButtonTapped.subscriptions();
  sdk->SetFill(false);
  for (int load = 0; load < 3; ++load) {
    // Each round waits out the minute again, so its first load goes ahead and its second is
    // dropped.
    Seconds(60.1);
    log.Clear();
    adapter->LoadNativeAd();
    adapter->LoadNativeAd();  // dropped: too early
    Seconds(2);
    int failures = 0;
    for (const std::string& line : log.lines())
      failures += line.find(" onAdLoadFail ") != line.npos;
    // Handlers added on every load would make this climb 1, 2, 3 over the rounds.
    EXPECT_EQ(failures, 1) << "load " << load;
  }
  // One more than before the first load, although three loads went ahead.
  EXPECT_EQ(events.onAdLoad.subscriptions(), loads + 1);
  EXPECT_EQ(events.onAdCloseButtonTapped.subscriptions(), closes + 1);
}

TEST(AdsSdkBase, TheBaseIsADoNothingAdapter) {
  AdsSDKBase base;
  bool called = false;
  auto callBack = [&called](bool) { called = true; };
  // A single true answer from any format fails the check.
  EXPECT_FALSE(base.IsRewardAdReady() || base.IsFullScreenAdReady() ||
               base.IsInterstitialAdReady() || base.IsBannerAdReady() || base.IsSplashAdReady() ||
               base.IsNativeAdReady());
  base.Init();
  base.LoadRewardAd();
  base.ShowRewardAd("p", callBack);
  base.ShowFullScreenAd("p", callBack);
  base.ShowInterstitialAd("p", callBack);
  base.ShowBannerAd("p");
  base.RemoveNativeAd("p");
  // Shows on the base drop the callback without calling it, so a caller must not wait for an
  // answer from it.
  EXPECT_FALSE(called);
  EXPECT_FALSE(base.isRewarded);
  base.Rewarded();
  EXPECT_TRUE(base.isRewarded);
}

}  // namespace
}  // namespace ads_test
