// The classic level's ads: the ad manager (made here when the game starts in this scene, so
// that it starts before the facade's controller) and the classic facade with a rewarded video
// controller of its own; both live across loads.
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "classic/player_script.h"
#include "classic/simple_sdk_manager.h"
#include "engine/core/scene.h"
#include "engine/platform/launch_config.h"
#include "scenes/ads_objects.h"
#include "scenes/classic_scene.h"

namespace {

// The facade's controller takes the credentials and placements of the ad manager's own.
void Configure(MediationAds& ads, const SdkManager& adManager) {
  ads.isDebug = engine::LaunchConfig::Current().debug;
  const MediationAds* main = adManager.mediationAds;
  if (!main) return;
  ads.isOpenAd = main->isOpenAd;
  ads.appID = main->appID;
  ads.appKey = main->appKey;
  ads.mPlacementId_rewardvideo = main->mPlacementId_rewardvideo;
  ads.mPlacementId_rewardvideos = main->mPlacementId_rewardvideos;
}

}  // namespace

void EnsureClassicAds(engine::Scene& scene, PlayerScript& player) {
  const SdkManager& adManager = BuildAdManager(scene);
  SimpleSdkManager* manager = SimpleSdkManager::Instance;
  if (!manager) {
    engine::GameObject& object = scene.Create("SimpleSdkManager");
    manager = &object.AddComponent<SimpleSdkManager>();
    auto& ads = object.AddComponent<MediationAds>();
    Configure(ads, adManager);
    manager->mediationAds = &ads;
    manager->rewardAdids = {ads.mPlacementId_rewardvideo};
    manager->isDebug = engine::LaunchConfig::Current().debug;
    manager->isTapTap = engine::LaunchConfig::Current().isTapTap;
  }
  manager->player = &player;
}
