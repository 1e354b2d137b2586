#include "ads/sdk_manager.h"

#include "engine/platform/launch_config.h"

void SdkManager::Awake() {
  Instance = this;
  isTapTap = engine::LaunchConfig::Current().isTapTap;
}

void SdkManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SdkManager::LoadAutoRewardAd() {}  // no mediation layer yet
