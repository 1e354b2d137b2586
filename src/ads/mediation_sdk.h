#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/ads_sdk_base.h"
#include "mediation/ad_types.h"
#include "mediation/sdk.h"

class MediationRewardVideo;
class MediationInterstitial;
class MediationFullScreen;
class MediationNativeAd;
class MediationBanner;
class MediationSplash;

// The ad-SDK adapter over every format of the mediation SDK: it initialises the SDK, adds one
// format wrapper per format to its own scene object and forwards each operation to the wrapper
// of its format, logging the requests while debugging. The scene calls Init() first. Main
// thread.
class MediationSdk : public AdsSDKBase {
 public:
  // The credentials and the placement of each format (configuration).
  MediationSdk(std::string appID, std::string appKey, std::string RewardVideoID,
               std::string IntersititialVideoPosID, std::string FullScreenVideoPosID,
               std::string SplashVideoPosID, std::string BannerID, std::string NativeID);

  void Init() override;
  // Init, and DONE on the main thread once the SDK reports how its Init ended.
  void Init(mediation::InitCallback done);
  void OnDestroy() override;

  bool IsRewardAdReady() override;
  void LoadRewardAd() override;
  void ShowRewardAd(const std::string& pos) override;
  using AdsSDKBase::ShowRewardAd;
  bool IsFullScreenAdReady() override;
  void LoadFullScreenAd() override;
  void ShowFullScreenAd(const std::string& pos) override;
  using AdsSDKBase::ShowFullScreenAd;
  bool IsInterstitialAdReady() override;
  void LoadInterstitialAd() override;
  void ShowInterstitialAd(const std::string& pos) override;
  using AdsSDKBase::ShowInterstitialAd;
  bool IsBannerAdReady() override;
  void LoadBannerAd() override;
  void ShowBannerAd(const std::string& pos) override;
  void HideBannerAd(const std::string& pos) override;
  bool IsSplashAdReady() override;
  void LoadSplashAd() override;
  void ShowSplashAd(const std::string& pos) override;
  bool IsNativeAdReady() override;
  void LoadNativeAd() override;
  void ShowNativeAd(const std::string& pos) override;
  void HideNativeAd(const std::string& pos) override;

  // While debugging: one log line, TAG followed by MSG.
  void ShowMsg(const std::string& msg, const std::string& Tag);
  void DisposeAds();  // forgets the rewarded wrapper

  bool isOpenSplash = false;  // look for a MediationSplash beside this in Init
  // Where ShowBannerAd puts the banner, in screen pixels; empty: the bottom 150 pixels.
  mediation::AdRect bannerRect;

  // The wrappers, for the scene and tests; none before Init.
  MediationRewardVideo* RewardVideo() const { return rewardVideo; }
  MediationInterstitial* Interstitial() const { return interstitial; }
  MediationFullScreen* FullScreen() const { return fullscreen; }
  MediationNativeAd* NativeAd() const { return nativeAd; }
  MediationBanner* Banner() const { return banner; }
  MediationSplash* SplashAd() const { return splashAd; }

 private:
  void Log(const char* text) { ShowMsg(text, "SDK "); }

  MediationRewardVideo* rewardVideo = nullptr;
  MediationInterstitial* interstitial = nullptr;
  MediationFullScreen* fullscreen = nullptr;
  MediationNativeAd* nativeAd = nullptr;
  MediationBanner* banner = nullptr;
  MediationSplash* splashAd = nullptr;
  std::string appID;
  std::string appKey;
  std::string RewardVideoID;
  std::string IntersititialVideoPosID;
  std::string FullScreenVideoPosID;
  std::string SplashVideoPosID;
  std::string BannerID;
  std::string NativeID;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // for the Init callback
};
