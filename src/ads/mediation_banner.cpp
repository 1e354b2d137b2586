/*
 * Passes banner requests to the SDK for one placement, the one given to the last loadBannerAd;
 * shows, hides and cleans all name it, so a load has to come first. A load clears the loaded flag,
 * subscribes the handlers and then asks the SDK; the success handler sets the flag again. The
 * positioned shows share isFirst, which lets a position through only once, and no show tests the
 * loaded flag itself.
 */
#include "ads/mediation_banner.h"

#include "ads/wrapper_log.h"
#include "engine/core/time.h"
#include "mediation/sdk.h"

namespace {

using mediation::AdEvent;
using mediation::AdSender;

// Named arrays because LoggedEvent takes its text as a template argument, which a string literal
// cannot be.
constexpr char kOnAdLoadFail[] = " onAdLoadFail ";
constexpr char kOnAdImpress[] = " onAdImpress ";
constexpr char kOnAdAutoRefresh[] = " onAdAutoRefresh ";
constexpr char kOnAdAutoRefreshFail[] = " onAdAutoRefreshFail ";
constexpr char kOnAdClick[] = " onAdClick ";
constexpr char kOnAdCloseButtonTapped[] = " onAdCloseButtonTapped ";
constexpr int kBannerHeight = 150;  // of the load's size and of the bottom rectangle's y

mediation::Banner& Facility() { return mediation::Sdk::Current().banner(); }

}  // namespace

struct BannerHandlers {
  static void onAdLoad(WrapperLog& log, const AdSender& sender, const AdEvent& e) {
    log.Event(sender, " onAdLoad ", e);
    MediationBanner::isLoaded = true;
  }
};

MediationBanner::MediationBanner() : log(std::make_shared<WrapperLog>(false)) {}

std::string MediationBanner::Msg() const { return log->msg(); }

void MediationBanner::loadBannerAd(const std::string& placementId) {
  // Cleared before the SDK is asked: the success event may come on another thread at any moment
  // after Load, and clearing later could wipe out its true.
  isLoaded = false;
  mPlacementId_banner = placementId;
  log->Line(" loadBannerAd ");
  mediation::BannerEvents& events = Facility().events();
  SubscribeShared(subscriptions, events.onAdLoad, log, &BannerHandlers::onAdLoad);
  SubscribeShared(subscriptions, events.onAdLoadFail, log, &LoggedEvent<kOnAdLoadFail>);
  SubscribeShared(subscriptions, events.onAdImpress, log, &LoggedEvent<kOnAdImpress>);
  SubscribeShared(subscriptions, events.onAdAutoRefresh, log, &LoggedEvent<kOnAdAutoRefresh>);
  SubscribeShared(subscriptions, events.onAdAutoRefreshFail, log, &LoggedEvent<kOnAdAutoRefreshFail>);
  SubscribeShared(subscriptions, events.onAdClick, log, &LoggedEvent<kOnAdClick>);
  SubscribeShared(subscriptions, events.onAdCloseButtonTapped, log, &LoggedEvent<kOnAdCloseButtonTapped>);
  const int width = engine::Screen::width();
  const mediation::ObjectExtras extras = {
      {mediation::kBannerSizeKey, mediation::AdSize{width, kBannerHeight, true}},
      {mediation::kInlineAdaptiveWidthKey, static_cast<long long>(width)},
      {mediation::kInlineAdaptiveOrientationKey, mediation::kOrientationCurrent},
  };
  Facility().Load(mPlacementId_banner, extras);
}

template <class FirstShow>
void MediationBanner::PositionedShow(FirstShow firstShow) {
  // Only the first positioned show runs the caller's function. ShowBannerTop after
  // ShowBannerBottom just shows the banner again, without passing the new position to the SDK.
  if (isFirst) {
    firstShow();
  } else {
    Facility().ShowAgain(mPlacementId_banner);
  }
  isFirst = false;
}

void MediationBanner::ShowBannerBottom() {
  PositionedShow(
      [this] { Facility().Show(mPlacementId_banner, mediation::BannerPosition::Bottom); });
}

void MediationBanner::ShowBannerBottom(int height) {
  PositionedShow([this, height] {
    // On a screen 1920 high y is 1770, and a height of 100 covers 1770 to 1870.
    const mediation::AdRect rect{0, engine::Screen::height() - kBannerHeight,
                                 engine::Screen::width(), height, true};
    Facility().Show(mPlacementId_banner, rect);
  });
}

void MediationBanner::ShowBannerTop() {
  PositionedShow([this] { Facility().Show(mPlacementId_banner, mediation::BannerPosition::Top); });
}

void MediationBanner::ShowBannerIn(const mediation::AdRect& rect) {
  Facility().Show(mPlacementId_banner, rect);
  // Counts as the first show, so a positioned show after it only shows again.
  isFirst = false;
}

void MediationBanner::ShowBannerAd() {
  log->Line(" ShowBannerAd ");
  // Leaves isFirst as it was: the next positioned show may still be the first and send its own
  // position.
  Facility().Show(mPlacementId_banner, mediation::BannerPosition::Bottom);
}

void MediationBanner::reshowBannerAd() {
  log->Line(" reshowBannerAd ");
  Facility().ShowAgain(mPlacementId_banner);
}

void MediationBanner::hideBannerAd() {
  log->Line(" hideBannerAd ");
  Facility().Hide(mPlacementId_banner);
}

void MediationBanner::removeBannerAd() {
  log->Line(" removeBannerAd ");
  Facility().Clean(mPlacementId_banner);
}
