#pragma once
#include <string>

#include "ads/auto_interstitial_wrapper.h"

// Drives the SDK's auto-loading interstitials for MediationSdk. It logs from its creation on,
// its debug switch starting set; every show replaces the switch.
class MediationInterstitial : public AutoInterstitialWrapper<MediationInterstitial> {
 public:
  MediationInterstitial() : AutoInterstitialWrapper(true) {}

  void LoadVideoAd(const std::string& adID) { Load(adID); }
  void ShowVideoAd(const std::string& pos, bool isDebug) { Show(pos, isDebug); }
};
