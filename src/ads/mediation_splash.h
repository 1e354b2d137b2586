#pragma once
#include <string>

#include "engine/core/component.h"

// The splash placement beside MediationSdk: never ready, never shown.
class MediationSplash : public engine::Component {
 public:
  bool IsReady() const { return false; }
  void LoadSplash(const std::string& /*splashPosId*/) {}
  void PreloadSplash(const std::string& /*splashPosId*/) {}
  void LoadVideoSplash(const std::string& /*splashVideoPosId*/) {}
  void ShowSplashAd(const std::string& /*pos*/, bool /*isDebug*/) {}
};
