/*
 * Loads, lays out, renders and removes a native ad through the SDK. loadNative stores the
 * placement, showNative builds a view for the band and renders it under that placement, so a load
 * must come first; cleanView or a tap on the close button removes it. Placement and current view
 * live in Shared under a mutex, because the close handler reads them on the SDK's thread, and the
 * lock is let go before the SDK is called.
 */
#include "ads/mediation_native_ad.h"

#include "ads/wrapper_log.h"
#include "engine/core/time.h"
#include "mediation/sdk.h"

namespace {

using mediation::AdEvent;
using mediation::AdSender;

mediation::Native& Facility() { return mediation::Sdk::Current().native(); }

// The elements are drawn on a grid of 900 x 600 and scaled into the band.
constexpr int kGridWidth = 900;
constexpr int kGridHeight = 600;

// The element at X, Y, WIDTH x HEIGHT of the grid, in pixels relative to BAND's top left.
mediation::NativeElement Element(const mediation::AdRect& band, int x, int y, int width, int height,
                                 const char* background, const char* textColor, int textSize) {
  // Multiplies before dividing, as g / kGridWidth in integers would be 0 for g below 900. Sizes
  // are taken between two scaled edges, so rounding leaves no gap: in a band 1001 wide the dislike
  // button runs from 917 to 1001, 84 pixels, where scaling its 75 directly gives 83 and stops one
  // short.
  auto across = [&](int g) { return g * band.width / kGridWidth; };
  auto down = [&](int g) { return g * band.height / kGridHeight; };
  return {across(x),
          down(y),
          across(x + width) - across(x),
          down(y + height) - down(y),
          true,
          background,
          textColor,
          textSize,
          false};
}

}  // namespace

struct MediationNativeAd::Shared {
  WrapperLog log;
  mutable std::mutex mutex;
  std::string adid;
  mediation::NativeViewRef view;

  std::string Adid() const {
    std::lock_guard lock(mutex);
    return adid;
  }
  void Clean() const {
    // Takes id and view as a pair under one lock, then lets go of it before the SDK call: the
    // mutex is not recursive, so a handler run from inside CleanView that wanted it would
    // deadlock.
    std::unique_lock lock(mutex);
    const std::string id = adid;
    const mediation::NativeViewRef current = view;
    lock.unlock();
    Facility().CleanView(id, current);
  }
};

struct NativeHandlers {
  using Shared = MediationNativeAd::Shared;

  template <const char* Text>
  static void Logged(Shared& s, const AdSender&, const AdEvent& e) {
    s.log.Write(std::string(Text) + e.placementId);
  }
  static void onAdLoad(Shared& s, const AdSender& sender, const AdEvent& e) {
    MediationNativeAd::isLoaded = true;
    Logged<kLoaded>(s, sender, e);
  }
  static void onAdLoadFail(Shared& s, const AdSender& sender, const AdEvent& e) {
    s.log.Event(sender, " onAdLoadFail ", e);
  }
  static void onAdCloseButtonClicked(Shared& s, const AdSender& sender, const AdEvent& e) {
    Logged<kCloseButton>(s, sender, e);
    // Works on the stored placement and view, not on the event's placement, and needs only Shared,
    // so the wrapper itself is not touched from the SDK's thread.
    s.Clean();
  }

  static constexpr char kLoaded[] = "Developer onAdLoaded------:";
  static constexpr char kImpressed[] = "Developer onAdImpressed------:";
  static constexpr char kClicked[] = "Developer onAdClicked------:";
  static constexpr char kCloseButton[] = "Developer onAdCloseButtonClicked------:";
  static constexpr char kVideoStart[] = "Developer onAdVideoStart------:";
  static constexpr char kVideoEnd[] = "Developer onAdVideoEnd------:";
  static constexpr char kVideoProgress[] = "Developer onAdVideoProgress------:";
};

MediationNativeAd::MediationNativeAd() : shared(std::make_shared<Shared>()) {}

void MediationNativeAd::SetDebug(bool isDebug) { shared->log.SetDebug(isDebug); }

std::string MediationNativeAd::Msg() const { return shared->log.msg(); }

std::string MediationNativeAd::Adid() const { return shared->Adid(); }

mediation::NativeViewRef MediationNativeAd::View() const {
  std::lock_guard lock(shared->mutex);
  return shared->view;
}

bool MediationNativeAd::IsReady() { return Facility().IsReady(shared->Adid()); }

void MediationNativeAd::loadNative(const std::string& newAdid) {
  const float now = static_cast<float>(engine::Time::time());
  // After a load at 100 with showTime 60, calls before 160 return here with placement, flag and
  // clock unchanged; one at 160 loads. lastTime starts at 0, so the first wait counts from the
  // clock's zero.
  if (now < lastTime + showTime) return;
  {
    std::lock_guard lock(shared->mutex);
    shared->adid = newAdid;
  }
  lastTime = now;
  // Before Load, so that a quick success event cannot be overwritten with false.
  isLoaded = false;
  shared->log.Write("Developer load native, unit id = " + newAdid);
  const mediation::AdRect size = Band();
  const mediation::ObjectExtras extras = {
      {mediation::kNativeSizeKey, mediation::AdSize{size.width, size.height, false}}};
  // Handlers go on before the first Load so that its events are not missed, and only once, or each
  // event would be handled several times.
  if (!isSubscribed) Subscribe();
  Facility().Load(newAdid, extras);
}

void MediationNativeAd::Subscribe() {
  isSubscribed = true;
  using H = NativeHandlers;
  mediation::NativeEvents& events = Facility().events();
  SubscribeShared(subscriptions, events.onAdLoad, shared, &H::onAdLoad);
  SubscribeShared(subscriptions, events.onAdLoadFail, shared, &H::onAdLoadFail);
  SubscribeShared(subscriptions, events.onAdImpress, shared, &H::Logged<H::kImpressed>);
  SubscribeShared(subscriptions, events.onAdClick, shared, &H::Logged<H::kClicked>);
  SubscribeShared(subscriptions, events.onAdCloseButtonTapped, shared, &H::onAdCloseButtonClicked);
  SubscribeShared(subscriptions, events.onAdVideoStart, shared, &H::Logged<H::kVideoStart>);
  SubscribeShared(subscriptions, events.onAdVideoEnd, shared, &H::Logged<H::kVideoEnd>);
  SubscribeShared(subscriptions, events.onAdVideoProgress, shared, &H::Logged<H::kVideoProgress>);
}

mediation::AdRect MediationNativeAd::Band() const {
  // A band without area falls back to the bottom strip: on a 1080 x 1920 screen with nativeHeight
  // 500 it starts at 0, 1420 and measures 1080 x 500. Load and show each work this out anew, so
  // changing the band in between gives them different sizes.
  if (band.width > 0 && band.height > 0) return band;
  const int W = engine::Screen::width(), H = engine::Screen::height();
  return {0, H - nativeHeight, W, nativeHeight, true};
}

mediation::NativeLayout MediationNativeAd::Layout(const mediation::AdRect& band) {
  mediation::NativeLayout layout;
  // The parent alone is in screen coordinates; the elements below are relative to it.
  layout.parent = {band.x, band.y, band.width, band.height, true, "#ffffff", "#000000", 17, false};
  layout.adLogo = Element(band, 0, 0, 90, 60, "#ffffff", "#000000", 17);
  layout.appIcon = Element(band, 0, 100, 180, 150, "#ffffff", "#000000", 17);
  layout.callToAction = Element(band, 0, 450, 900, 150, "#ff21bcab", "#ffffff", 17);
  layout.description = Element(band, 180, 300, 700, 140, "#ffffff", "#777777", 10);
  // Ends at 820 on the grid, just short of the dislike button at 825, so the two do not overlap.
  layout.mainImage = Element(band, 180, 20, 640, 270, "#ffffff", "#000000", 17);
  layout.title = Element(band, 0, 300, 180, 150, "#ffffff", "#000000", 12);
  layout.dislike = Element(band, 825, 0, 75, 75, "#00000000", "#000000", 12);
  return layout;
}

void MediationNativeAd::showNative() {
  shared->log.Write("Developer show native....");
  auto view = std::make_shared<mediation::NativeView>(Layout(Band()));
  std::string id;
  {
    // Stored before Render, so that a close tap on the new ad finds this view to clean.
    std::lock_guard lock(shared->mutex);
    shared->view = view;  // the one before is dropped, not cleaned
    id = shared->adid;
  }
  shared->log.Write("Developer renderAdToScene--->");
  Facility().Render(id, view);
}

void MediationNativeAd::cleanView() { shared->Clean(); }

// The stage handlers from here on only write a line; they change no flag, and the arguments of
// finishLoadingADSource are dropped.
void MediationNativeAd::startLoadingADSource() {
  shared->log.Write("Developer startLoadingADSource------");
}

void MediationNativeAd::finishLoadingADSource(const std::string&, const std::string&) {
  shared->log.Write("Developer finishLoadingADSource------");
}

void MediationNativeAd::failToLoadADSource() {
  shared->log.Write("Developer failToLoadADSource------");
}

void MediationNativeAd::startBiddingADSource() {
  shared->log.Write("Developer startBiddingADSource------");
}

void MediationNativeAd::finishBiddingADSource() {
  shared->log.Write("Developer finishBiddingADSource------");
}

void MediationNativeAd::failBiddingADSource() {
  shared->log.Write("Developer failBiddingADSource------");
}
