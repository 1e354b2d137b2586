#include "game/ad_placements.h"

#include <algorithm>

#include "ads/mediation_native_ad.h"
#include "ads/mediation_sdk.h"
#include "engine/core/execution_order.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/letterbox.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/ad_region.h"
#include "game/game_mananger.h"
#include "mediation/sdk.h"

namespace {

constexpr const char* kPos = "main";
constexpr int kMinBannerHeight = 50;
constexpr int kMinBandHeight = 100;
constexpr float kGap = 2;  // pixels between the countdown and what it keeps clear of

// After the ad manager, whose debug switch and channel the adapter's Init reads.
const bool kOrdered = engine::ExecutionOrder::Set<AdPlacements>(-50);

bool Empty(const mediation::AdRect& r) { return r.width <= 0 || r.height <= 0; }

bool Same(const mediation::AdRect& a, const mediation::AdRect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool Overlap(const engine::Rect& a, const mediation::AdRect& b) {
  return !Empty(b) && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
         b.y < a.y + a.height;
}

}  // namespace

void AdPlacements::Start() {
  (void)kOrdered;
  if (countdown) countdownHome = countdown->position;
  if (!mediationSdk) return;
  std::weak_ptr<char> alive = alive_;
  mediationSdk->Init([this, alive](const mediation::InitResult& result) {
    if (alive.lock() && result.success) StartLoads();
  });
}

void AdPlacements::StartLoads() {
  initialised = true;
  // No rewarded load here: rewarded videos load only when the game controller's countdown and
  // day's cap let them.
  mediationSdk->LoadInterstitialAd();
  mediationSdk->LoadFullScreenAd();
  mediationSdk->LoadBannerAd();
}

void AdPlacements::Update() {
  if (!mediationSdk || !initialised) return;
  UpdateBanner();
  UpdateNative();
  KeepCountdownClear();
}

mediation::AdRect AdPlacements::RegionBelowButtons(int desired, int minHeight) const {
  const engine::Rect viewport = engine::Letterbox::Area();
  float lowest = viewport.y;
  if (!canvas) return {};
  for (const engine::Button* button : canvas->GetComponentsInChildren<engine::Button>()) {
    if (const auto* rect = button->gameObject().GetComponent<engine::UiRect>()) {
      const engine::Rect r = rect->ScreenRect();
      lowest = std::max(lowest, r.y + r.height);
    }
  }
  const float room = countdown ? countdown->ScreenRect().height + 2 * kGap : 0;
  return AdRegion::Place(engine::Screen::width(), engine::Screen::height(), viewport, lowest + room,
                         desired, minHeight);
}

void AdPlacements::UpdateBanner() {
  const bool atMenu = menu && menu->activeSelf() && gameMananger && !gameMananger->isGameReady;
  const mediation::AdRect region =
      atMenu ? RegionBelowButtons(kBannerHeight, kMinBannerHeight) : mediation::AdRect{};
  const bool show = atMenu && !Empty(region) && mediationSdk->IsBannerAdReady();
  if (show && (!bannerShown || !Same(region, bannerRect))) {
    bannerRect = mediationSdk->bannerRect = region;
    mediationSdk->ShowBannerAd(kPos);
    bannerShown = true;
  } else if (!show && bannerShown) {
    mediationSdk->HideBannerAd(kPos);
    bannerShown = false;
  }
}

void AdPlacements::UpdateNative() {
  const bool gameOver = overPanel && overPanel->activeSelf();
  MediationNativeAd* native = mediationSdk->NativeAd();
  if (!gameOver || !native) {
    if (nativeShown) mediationSdk->HideNativeAd(kPos);
    nativeShown = false;
    return;
  }
  const int desired = static_cast<int>(engine::Letterbox::Area().height / 4);
  const mediation::AdRect region = RegionBelowButtons(desired, kMinBandHeight);
  if (nativeShown && !Same(region, nativeRect)) {
    // A button came up where the band is (the settings panel) or the window changed: the band
    // goes, and a new one comes where it fits (a shown ad cannot move).
    mediationSdk->HideNativeAd(kPos);
    nativeShown = false;
  }
  if (nativeShown || Empty(region)) return;
  nativeRect = native->band = region;
  // Loads are spaced a minute apart; one asked for too early is dropped.
  if (mediationSdk->IsNativeAdReady()) {
    mediationSdk->ShowNativeAd(kPos);
    nativeShown = true;
  } else {
    mediationSdk->LoadNativeAd();
  }
}

void AdPlacements::KeepCountdownClear() {
  if (!countdown) return;
  countdown->position = countdownHome;
  const float scale = engine::Letterbox::Scale();
  if (scale <= 0) return;
  const engine::Rect home = countdown->ScreenRect();
  const float bottom = home.y + home.height;
  float top = bottom;  // the highest top of a shown ad over the label at home
  if (bannerShown && Overlap(home, bannerRect)) top = std::min(top, float(bannerRect.y));
  if (nativeShown && Overlap(home, nativeRect)) top = std::min(top, float(nativeRect.y));
  if (top < bottom) countdown->position.y += (bottom + kGap - top) / scale;
}

void AdPlacements::OnDestroy() {
  // Also at the application's end, when the SDK may already be gone.
  if (!mediationSdk || !mediation::Sdk::HasCurrent()) return;
  if (bannerShown) mediationSdk->HideBannerAd(kPos);
  if (nativeShown) mediationSdk->HideNativeAd(kPos);
  bannerShown = nativeShown = false;
}
