/*
 * Checks what banners and native ads put on the screen and how presses on them are answered. A
 * test loads and shows an ad, lets time pass so that loads finish and events are delivered, and
 * then compares the overlay's rectangles with the names of the events heard. Presses take screen
 * coordinates, so their results depend on the screen size set at the start and on where the ad was
 * placed. Loading, showing and hiding are separate steps, and several tests take them in an
 * unusual order on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "mediation/sdk_fixture.h"

using namespace mediation;
using Names_ = std::vector<std::string>;

namespace {

class Displays : public SdkTest {
 protected:
  Displays() {
    sdk->Init(kAppId, kAppKey, {});
    // The expected rectangles rest on this size: a banner 300 high at the bottom starts at 1920 -
    // 300 = 1620.
    sdk->SetScreenSize(1080, 1920);
  }
  AdOverlay Overlay() const {
    AdOverlay overlay;
    sdk->ReadOverlay(overlay);
    return overlay;
  }
};

TEST_F(Displays, ABannerShownBeforeItLoadsAppearsAtTheBottomOnceLoaded) {
  sdk->banner().Load(
      kBanner, {{kBannerSizeKey, AdSize{1080, 300, true}}, {kInlineAdaptiveWidthKey, 1080LL}});
  // The load has not finished, so the request is remembered: nothing is drawn yet, and the
  // impression comes only after the load event.
  sdk->banner().Show(kBanner, BannerPosition::Bottom);
  EXPECT_TRUE(Overlay().banners.empty());
  Advance(1);
  EXPECT_EQ(Names(), (Names_{"Banner.onAdLoad", "Banner.onAdImpress"}));
  const AdOverlay overlay = Overlay();
  ASSERT_EQ(overlay.banners.size(), 1u);
  const AdRect rect = overlay.banners[0].rect;
  EXPECT_EQ((std::vector<int>{rect.x, rect.y, rect.width, rect.height}),
            (std::vector<int>{0, 1620, 1080, 300}));
  EXPECT_FALSE(sdk->CoversScreen());
}

TEST_F(Displays, ABannerRefreshesWhileShownAndItsCloseButtonHidesIt) {
  sdk->banner().Load(kBanner, {});
  Advance(1);
  sdk->banner().Show(kBanner, AdRect{0, 1770, 1080, 150, true});
  // 30 s of interval and 0.5 s for the source to answer.
  Advance(30.5);
  EXPECT_EQ(Names(), (Names_{"Banner.onAdLoad", "Banner.onAdImpress", "Banner.onAdAutoRefresh"}));

  // The button's place is read from the overlay instead of being fixed here; the test asks only
  // that its corner lies within the strip.
  const AdRect close = Overlay().banners.at(0).closeButton;
  EXPECT_TRUE(AdRect({0, 1770, 1080, 150}).Contains(close.x, close.y));
  EXPECT_TRUE(sdk->Press(10, 1800));  // a click on the strip
  EXPECT_FALSE(sdk->Press(10, 100));  // not on an ad
  EXPECT_TRUE(sdk->Press(close.x + 1, close.y + 1));
  Advance(0.1);
  EXPECT_EQ(Names().back(), "Banner.onAdCloseButtonTapped");
  EXPECT_EQ(Names()[Names().size() - 2], "Banner.onAdClick");
  EXPECT_TRUE(Overlay().banners.empty());

  sdk->SetFill(false);
  // The banner returns to the rectangle it was last given, without a new position and without
  // needing fill.
  sdk->banner().ShowAgain(kBanner);
  ASSERT_EQ(Overlay().banners.size(), 1u);
  EXPECT_EQ(Overlay().banners[0].rect.y, 1770);
  Advance(31);
  EXPECT_EQ(Names().back(), "Banner.onAdAutoRefreshFail");
  EXPECT_EQ(Overlay().banners.size(), 1u);  // the old creative stays
  sdk->banner().Clean(kBanner);
  EXPECT_TRUE(Overlay().banners.empty());
  // Clean forgets the banner altogether, unlike the close button and Hide, so there is nothing
  // left to show again.
  sdk->banner().ShowAgain(kBanner);
  EXPECT_TRUE(Overlay().banners.empty());
}

// A menu banner shown for a moment each game and hidden through play, for far longer than an ad
// stays cached: it must come back every time.
TEST_F(Displays, ABannerHiddenPastTheCacheTimeStillComesBackOnEveryShow) {
  sdk->banner().Load(kBanner, {});
  Advance(1);
  sdk->banner().Show(kBanner, AdRect{0, 1770, 1080, 150, true});
  for (int game = 0; game < 12; ++game) {  // 12 x 57 s, the cache time is 100 s
    // The first round uses the Show above; later rounds rely on the SDK remembering the banner.
    // Two seconds on screen are too few for a refresh, so the twelve impressions counted below are
    // one for each show.
    if (game > 0) sdk->banner().ShowAgain(kBanner);
    Advance(2);
    ASSERT_EQ(Overlay().banners.size(), 1u) << "game " << game;
    sdk->banner().Hide(kBanner);
    Advance(55);
    EXPECT_TRUE(Overlay().banners.empty());
  }
  const Names_ names = Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Banner.onAdImpress"), 12);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Banner.onAdLoadFail"), 0);
}

// The inner rectangles are relative to the parent: the dislike button at (825, 0) appears on the
// screen at (825, 1420).
NativeLayout BandLayout() {
  NativeLayout layout;
  layout.parent = {0, 1420, 1080, 500};
  layout.dislike = {825, 0, 75, 75};
  layout.title = {0, 300, 180, 150};
  return layout;
}

TEST_F(Displays, ANativeAdRendersIntoItsViewAndItsDislikeButtonRaisesTheClose) {
  auto view = std::make_shared<NativeView>(BandLayout());
  sdk->native().Render(kNative, view);  // nothing loaded: nothing rendered
  sdk->native().Load(kNative, {{kNativeSizeKey, AdSize{1080, 500, false}}});
  Advance(1);
  ASSERT_TRUE(sdk->native().IsReady(kNative));
  sdk->native().Render(kNative, view);
  // Rendering uses the loaded ad up, so another render would need another load.
  EXPECT_FALSE(sdk->native().IsReady(kNative));
  AdOverlay overlay = Overlay();
  ASSERT_EQ(overlay.natives.size(), 1u);
  EXPECT_EQ(overlay.natives[0].layout.parent.y, 1420);
  const AdRect dislike = overlay.natives[0].dislikeButton;
  EXPECT_EQ((std::vector<int>{dislike.x, dislike.y, dislike.width, dislike.height}),
            (std::vector<int>{825, 1420, 75, 75}));

  // The first press lands in the band away from the button and counts as a click; the second hits
  // the button.
  EXPECT_TRUE(sdk->Press(500, 1800));
  EXPECT_TRUE(sdk->Press(830, 1425));
  // The dislike button only raises its event. The ad's video plays on through its progress events
  // to the end, and the ad leaves the screen when CleanView is called.
  Advance(15);
  EXPECT_EQ(Names(), (Names_{"Native.onAdLoad", "Native.onAdImpress", "Native.onAdVideoStart",
                             "Native.onAdClick", "Native.onAdCloseButtonTapped",
                             "Native.onAdVideoProgress", "Native.onAdVideoProgress",
                             "Native.onAdVideoProgress", "Native.onAdVideoEnd"}));
  sdk->native().CleanView(kNative, view);
  EXPECT_TRUE(Overlay().natives.empty());
  EXPECT_FALSE(sdk->Press(830, 1425));
}

TEST_F(Displays, TheDislikeButtonIsClippedToTheBand) {
  NativeLayout layout = BandLayout();
  // The band now ends at x = 860 while the button starts at 825, which leaves 860 - 825 = 35 of
  // its 75 pixels. The press at 870 would have hit the unclipped button.
  layout.parent = {0, 1420, 860, 500};
  auto view = std::make_shared<NativeView>(layout);
  sdk->native().Load(kNative, {});
  Advance(1);
  sdk->native().Render(kNative, view);
  const AdRect dislike = Overlay().natives.at(0).dislikeButton;
  EXPECT_EQ(dislike.width, 35);
  EXPECT_FALSE(sdk->Press(870, 1425));  // beyond the band
}

TEST_F(Displays, AHandlerMayCallTheSdkFromTheSdkThread) {
  auto view = std::make_shared<NativeView>(BandLayout());
  // The handler removes the very ad whose event is being delivered, so the SDK must cope with its
  // displays changing during a callback. The subscription is held in a variable until the test
  // ends.
  const Subscription cleaning = sdk->native().events().onAdCloseButtonTapped.Subscribe(
      [&](const AdSender&, const AdEvent& e) { sdk->native().CleanView(e.placementId, view); });
  sdk->native().Load(kNative, {});
  Advance(1);
  sdk->native().Render(kNative, view);
  sdk->Press(830, 1425);
  Advance(0.1);
  EXPECT_TRUE(Overlay().natives.empty());
}

}  // namespace
