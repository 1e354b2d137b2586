#pragma once
#include "engine/core/component.h"

// The door through which the main scene reaches rewarded advertising. It lives across scene
// loads and knows which build runs. Until the mediation layer is wired in, its ad requests
// do nothing.
class SdkManager : public engine::Component {
 public:
  static inline SdkManager* Instance = nullptr;

  bool isTapTap = true;  // the store build; false in the build with the settings panel

  void Awake() override;
  void OnDestroy() override;

  // Asks the auto-loading rewarded placement for a video unless one is ready.
  void LoadAutoRewardAd();
};
