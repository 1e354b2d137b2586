#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"

// The interface through which an ad-SDK adapter offers every ad format. Every
// operation has a harmless body: a readiness query answers false, an action
// does nothing, so the base itself is a do-nothing adapter and an adapter
// overrides only what it supports. Outcomes of loads and shows arrive later
// through the SDK's events, which the adapter handles itself. `pos` names the
// place in the game that asks for the ad.
class AdsSDKBase : public engine::Component {
 public:
  using CallBack = std::function<void(bool)>;

  bool isDebug = false;     // the adapter writes its diagnostic lines
  bool isRewarded = false;  // the reward of the ad now showing has been granted

  virtual void Init() {}

  // Rewarded video.
  virtual bool IsRewardAdReady() { return false; }
  virtual void LoadRewardAd() {}
  virtual void ShowRewardAd(const std::string& /*pos*/) {}
  virtual void ShowRewardAd(const std::string& /*pos*/, CallBack /*callBack*/) {
  }  // never calls back
  virtual void Rewarded() { isRewarded = true; }

  // Full-screen video.
  virtual bool IsFullScreenAdReady() { return false; }
  virtual void LoadFullScreenAd() {}
  virtual void ShowFullScreenAd(const std::string& /*pos*/) {}
  virtual void ShowFullScreenAd(const std::string& /*pos*/, CallBack /*callBack*/) {}

  // Interstitial.
  virtual bool IsInterstitialAdReady() { return false; }
  virtual void LoadInterstitialAd() {}
  virtual void ShowInterstitialAd(const std::string& /*pos*/) {}
  virtual void ShowInterstitialAd(const std::string& /*pos*/, CallBack /*callBack*/) {}

  // Banner.
  virtual bool IsBannerAdReady() { return false; }
  virtual void LoadBannerAd() {}
  virtual void ShowBannerAd(const std::string& /*pos*/) {}
  virtual void HideBannerAd(const std::string& /*pos*/) {}
  virtual void RemoveBannerAd(const std::string& /*pos*/) {}

  // Splash.
  virtual bool IsSplashAdReady() { return false; }
  virtual void LoadSplashAd() {}
  virtual void ShowSplashAd(const std::string& /*pos*/) {}

  // Native.
  virtual bool IsNativeAdReady() { return false; }
  virtual void LoadNativeAd() {}
  virtual void ShowNativeAd(const std::string& /*pos*/) {}
  virtual void HideNativeAd(const std::string& /*pos*/) {}
  virtual void RemoveNativeAd(const std::string& /*pos*/) {}
};
