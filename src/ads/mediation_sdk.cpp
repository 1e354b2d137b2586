/*
 * Init passes the channel, the log mode and the credentials to the SDK, then collects one wrapper
 * pointer per format, and every later operation goes through those pointers. The pointers are
 * borrowed: the scene object owns the components. The channel and the debug switch are read from
 * SdkManager::Instance inside Init, so that manager must exist by then, and a later change of its
 * isDebug reaches this adapter only through another Init. Load requests take their placement id
 * from the configured members at the moment of the call.
 */
#include "ads/mediation_sdk.h"

#include <utility>

#include "ads/mediation_banner.h"
#include "ads/mediation_full_screen.h"
#include "ads/mediation_interstitial.h"
#include "ads/mediation_native_ad.h"
#include "ads/mediation_reward_video.h"
#include "ads/mediation_splash.h"
#include "ads/sdk_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "mediation/sdk.h"

namespace {

// Adds a T to OBJECT unless SLOT holds one.
template <class T>
T* Ensure(engine::GameObject& object, T* slot) {
  // A wrapper already in SLOT is kept, so running Init again adds no second component for that
  // format.
  return slot ? slot : &object.AddComponent<T>();
}

}  // namespace

// The parameters bear the members' names: in each initialiser the name outside the parentheses is
// the member, the one inside is the parameter being moved from.
MediationSdk::MediationSdk(std::string appID, std::string appKey, std::string RewardVideoID,
                           std::string IntersititialVideoPosID, std::string FullScreenVideoPosID,
                           std::string SplashVideoPosID, std::string BannerID, std::string NativeID)
    : appID(std::move(appID)),
      appKey(std::move(appKey)),
      RewardVideoID(std::move(RewardVideoID)),
      IntersititialVideoPosID(std::move(IntersititialVideoPosID)),
      FullScreenVideoPosID(std::move(FullScreenVideoPosID)),
      SplashVideoPosID(std::move(SplashVideoPosID)),
      BannerID(std::move(BannerID)),
      NativeID(std::move(NativeID)) {}

void MediationSdk::Init() { Init(nullptr); }

void MediationSdk::Init(mediation::InitCallback done) {
  SdkManager* manager = SdkManager::Instance;
  mediation::Sdk& sdk = mediation::Sdk::Current();
  // No channel has been given a value: an empty one then.
  sdk.SetChannel(manager ? manager->curChannel : std::string());
  isDebug = manager && manager->isDebug;
  sdk.SetLogDebug(isDebug);
  std::weak_ptr<char> alive = alive_;
  // The callback captures a weak reference to alive_, which dies with this adapter, so a result
  // arriving after destruction fails lock() and is dropped. DONE is empty when the plain Init()
  // was used and is then skipped.
  sdk.Init(appID, appKey, [alive, done = std::move(done)](const mediation::InitResult& result) {
    if (alive.lock() && done) done(result);
  });
  if (isOpenSplash) {
    // Unlike the other formats, the splash component is looked up and not added; when the object
    // has none, splashAd is null and the load below does nothing.
    splashAd = gameObject().GetComponent<MediationSplash>();
    LoadSplashAd();
  }
  engine::GameObject& object = gameObject();
  rewardVideo = Ensure(object, rewardVideo);
  fullscreen = Ensure(object, fullscreen);
  interstitial = Ensure(object, interstitial);
  banner = Ensure(object, banner);
  if (!nativeAd) {
    nativeAd = &object.AddComponent<MediationNativeAd>();
    // Native ads get the debug mode once, at creation, whereas the rewarded, full-screen and
    // interstitial shows pass it with each call.
    nativeAd->SetDebug(isDebug);
  }
}

void MediationSdk::OnDestroy() { DisposeAds(); }

// Drops the pointer only; the component stays on the scene object. A later Init finds the slot
// empty and adds a new wrapper.
void MediationSdk::DisposeAds() { rewardVideo = nullptr; }

void MediationSdk::ShowMsg(const std::string& msg, const std::string& Tag) {
  if (isDebug) engine::Log::Info(Tag + msg);
}

// Before Init, and after DisposeAds for the rewarded ones, an operation finds no wrapper: a
// query answers false and a request does nothing.

bool MediationSdk::IsRewardAdReady() { return rewardVideo && rewardVideo->IsReady(); }

void MediationSdk::LoadRewardAd() {
  if (!rewardVideo) return;
  // The wrapper skips the load while a video is ready, but the line below is logged either way.
  rewardVideo->LoadRewardVideoAd(RewardVideoID);
  Log("准备播放广告");
}

void MediationSdk::ShowRewardAd(const std::string& pos) {
  if (!rewardVideo) return;
  rewardVideo->ShowRewardVideoAd(pos, RewardVideoID, isDebug);
  Log("准备播放广告");
}

bool MediationSdk::IsFullScreenAdReady() { return fullscreen && fullscreen->IsReady(); }

void MediationSdk::LoadFullScreenAd() {
  if (!fullscreen) return;
  fullscreen->LoadFullScreenVideoAd(FullScreenVideoPosID);
  Log("加载广告");
}

void MediationSdk::ShowFullScreenAd(const std::string& pos) {
  if (!fullscreen) return;
  fullscreen->ShowFullScreenVideoAd(pos, FullScreenVideoPosID, isDebug);
  Log("准备播放广告");
}

bool MediationSdk::IsInterstitialAdReady() { return interstitial && interstitial->IsReady(); }

void MediationSdk::LoadInterstitialAd() {
  if (!interstitial) return;
  interstitial->LoadVideoAd(IntersititialVideoPosID);
  Log("加载广告");
}

void MediationSdk::ShowInterstitialAd(const std::string& pos) {
  if (!interstitial) return;
  interstitial->ShowVideoAd(pos, isDebug);
  Log("准备播放广告");
}

// Readiness comes from a class-wide flag of the banner type, so the null check is what ties the
// answer to this adapter having a wrapper.
bool MediationSdk::IsBannerAdReady() { return banner && MediationBanner::IsLoadedFlag(); }

void MediationSdk::LoadBannerAd() {
  if (banner) banner->loadBannerAd(BannerID);
}

void MediationSdk::ShowBannerAd(const std::string&) {
  if (!banner) return;
  // Both sides must be positive: a 320 by 0 rectangle counts as empty and goes to the bottom
  // strip.
  if (bannerRect.width > 0 && bannerRect.height > 0) {
    banner->ShowBannerIn(bannerRect);
  } else {
    banner->ShowBannerBottom(150);
  }
}

void MediationSdk::HideBannerAd(const std::string&) {
  if (banner) banner->hideBannerAd();
}

bool MediationSdk::IsSplashAdReady() { return false; }

void MediationSdk::LoadSplashAd() {
  if (splashAd) Log("加载广告");
}

void MediationSdk::ShowSplashAd(const std::string&) {
  if (splashAd) Log("准备播放广告");
}

bool MediationSdk::IsNativeAdReady() { return nativeAd && nativeAd->IsReady(); }

void MediationSdk::LoadNativeAd() {
  if (nativeAd) nativeAd->loadNative(NativeID);
}

void MediationSdk::ShowNativeAd(const std::string&) {
  if (nativeAd) nativeAd->showNative();
}

void MediationSdk::HideNativeAd(const std::string&) {
  if (nativeAd) nativeAd->cleanView();
}
