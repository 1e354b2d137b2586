#pragma once
#include <string>

#include "ads/auto_interstitial_wrapper.h"

// Drives the SDK's full-screen videos, served as auto-loading interstitials, for
// MediationSdk. Silent until a show passes a set debug switch.
class MediationFullScreen : public AutoInterstitialWrapper<MediationFullScreen> {
 public:
  MediationFullScreen() : AutoInterstitialWrapper(false) {}

  void LoadFullScreenVideoAd(const std::string& adID) { Load(adID); }
  // ID is not used: the placement of the last load shows.
  void ShowFullScreenVideoAd(const std::string& pos, const std::string& /*id*/, bool isDebug) {
    Show(pos, isDebug);
  }
};
