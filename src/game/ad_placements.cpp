#include "game/ad_placements.h"

#include "ads/mediation_native_ad.h"
#include "ads/mediation_sdk.h"
#include "engine/core/execution_order.h"
#include "engine/core/game_object.h"
#include "game/game_mananger.h"
#include "mediation/sdk.h"

namespace {

constexpr const char* kPos = "main";

// After the ad manager, whose debug switch and channel the adapter's Init reads.
const bool kOrdered = engine::ExecutionOrder::Set<AdPlacements>(-50);

}  // namespace

void AdPlacements::Start() {
  (void)kOrdered;
  if (!mediationSdk) return;
  std::weak_ptr<char> alive = alive_;
  mediationSdk->Init([this, alive](const mediation::InitResult& result) {
    if (alive.lock() && result.success) StartLoads();
  });
  if (nativeHeight > 0 && mediationSdk->NativeAd()) {
    mediationSdk->NativeAd()->nativeHeight = nativeHeight;
  }
}

void AdPlacements::StartLoads() {
  initialised = true;
  // Every format is live: the rewarded wrapper's subscription also brings a failed rewarded
  // playback to the ad manager.
  mediationSdk->LoadRewardAd();
  mediationSdk->LoadInterstitialAd();
  mediationSdk->LoadFullScreenAd();
  mediationSdk->LoadBannerAd();
}

void AdPlacements::Update() {
  if (!mediationSdk || !initialised) return;
  UpdateBanner();
  UpdateNative();
}

void AdPlacements::UpdateBanner() {
  const bool atMenu = menu && menu->activeSelf() && gameMananger && !gameMananger->isGameReady;
  if (atMenu && !bannerShown && mediationSdk->IsBannerAdReady()) {
    mediationSdk->ShowBannerAd(kPos);
    bannerShown = true;
  } else if (!atMenu && bannerShown) {
    mediationSdk->HideBannerAd(kPos);
    bannerShown = false;
  }
}

void AdPlacements::UpdateNative() {
  const bool gameOver = overPanel && overPanel->activeSelf();
  if (gameOver && !nativeShown) {
    // Loads are spaced a minute apart; one asked for too early is dropped.
    if (mediationSdk->IsNativeAdReady()) {
      mediationSdk->ShowNativeAd(kPos);
      nativeShown = true;
    } else {
      mediationSdk->LoadNativeAd();
    }
  } else if (!gameOver && nativeShown) {
    mediationSdk->HideNativeAd(kPos);
    nativeShown = false;
  }
}

void AdPlacements::OnDestroy() {
  // Also at the application's end, when the SDK may already be gone.
  if (!mediationSdk || !mediation::Sdk::HasCurrent()) return;
  if (bannerShown) mediationSdk->HideBannerAd(kPos);
  if (nativeShown) mediationSdk->HideNativeAd(kPos);
  bannerShown = nativeShown = false;
}
