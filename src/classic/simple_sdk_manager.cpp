/*
 * Passes rewarded-video requests to a MediationAds and brings the close of a video back to the
 * classic player. Awake installs a free function as SdkManager's close route; that function looks
 * up Instance on each call, so it holds no pointer to a destroyed manager.
 */
#include "classic/simple_sdk_manager.h"

#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "classic/player_script.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace {

// Rewarded closes reach the ad manager; while the classic level runs, they continue its player.
bool RouteToClassic(bool isReward) {
  SimpleSdkManager* manager = SimpleSdkManager::Instance;
  if (!manager || manager->gameObject().scene().name() != "Classic") return false;
  manager->OnAdsCloseCallBack(isReward);
  return true;
}

}  // namespace

void SimpleSdkManager::Awake() {
  Instance = this;
  gameObject().scene().DontDestroyOnLoad(gameObject());
  SdkManager::SetCloseRoute(RouteToClassic);
}

void SimpleSdkManager::OnDestroy() {
  // A newer manager may already have taken over Instance and the route, so the end of an older one
  // must leave both alone.
  if (Instance != this) return;
  Instance = nullptr;
  SdkManager::SetCloseRoute({});
}

bool SimpleSdkManager::HasRewardAdReady() { return mediationAds && mediationAds->IsVideoReady(); }

bool SimpleSdkManager::HasAutoRewardAdReady() {
  return mediationAds && mediationAds->IsAutoVideoReady();
}

void SimpleSdkManager::LoadRewardAd() {
  if (mediationAds && !mediationAds->IsVideoReady()) mediationAds->loadVideo();
}

void SimpleSdkManager::LoadAutoRewardAd() {
  if (!mediationAds || mediationAds->IsAutoVideoReady()) return;
  mediationAds->SetAutoLoadVideoExtra();
  mediationAds->AddAutoLoadAdPlacementID();
}

void SimpleSdkManager::PlayRewardAd() {
  if (mediationAds) mediationAds->showVideo();
}

void SimpleSdkManager::PlayAutoRewardAd() {
  if (mediationAds) mediationAds->ShowAutoVideoAd();
}

void SimpleSdkManager::OnAdsCloseCallBack(bool isReward) {
  // A close without the reward, or with no player set, changes nothing here.
  if (isReward && player) {
    // The player both makes the delayed task and runs it; this manager keeps no handle to it.
    player->StartTask(player->DelayExecuteWithParam(PlayerScript::kContinueDelay));
  }
}

void SimpleSdkManager::OnAdError(const std::string& errorCode, const std::string& errorMessage) {
  if (isDebug) engine::Log::Error("(" + errorCode + ")" + errorMessage);
}
