/*
 * Start settles the user id and the rewarded placement, and the load and play calls then go
 * through MediationAds, doing nothing when it is absent. Loads are gated twice: by a video already
 * being ready and, for the auto-loaded one, by the game controller's RewardLoadDue. An auto load
 * refused by the controller is remembered in autoLoadAsked and tried again by the next
 * LoadRewardAd. Results come back through OnAdsCloseCallBack and OnAdError.
 */
#include "ads/sdk_manager.h"

#include "ads/mediation_ads.h"
#include "device/android_status_bar.h"
#include "engine/core/execution_order.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/device_info.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"
#include "game/game_mananger.h"
#include "timekeeping/save_time.h"

namespace {

// The ad manager starts before the rewarded video controller, which reads its
// choices.
const bool kOrdered = engine::ExecutionOrder::Set<SdkManager>(-200);

}  // namespace

void SdkManager::Awake() {
  (void)kOrdered;
  Instance = this;
  gameObject().scene().DontDestroyOnLoad(gameObject());
}

void SdkManager::OnDestroy() {
  // Instance may already point to a later manager whose Awake replaced this one; clearing it then
  // would lose the live one.
  if (Instance == this) Instance = nullptr;
}

void SdkManager::Start() {
  InitUserId();
  if (isEditAdid) {
    rewardAdid = engine::Prefs::GetString("DiyAdId", rewardAdids.empty() ? "" : rewardAdids[0]);
  } else if (mediationAds) {
    // The selector keeps a reference to this list, not a copy, so mediationAds must outlive every
    // use of the selector.
    randomSelector =
        std::make_unique<RandomSelector<std::string>>(mediationAds->mPlacementId_rewardvideos);
    if (isRandomAdId) {
      // Written into mediationAds first, because the line below copies the id from there; without
      // rotation its configured id is used unchanged.
      mediationAds->mPlacementId_rewardvideo = randomSelector->RandomSelectAndMoveNext();
    }
    rewardAdid = adidNormal = mediationAds->mPlacementId_rewardvideo;
    AndroidStatusBar::SetVisibleOverContent();
  }
  if (!isTapTap) Show(adIndexText, rewardAdid);
  if (setButton) setButton->SetActive(!isTapTap);
}

void SdkManager::InitUserId() {
  // The device identifier is stored on the first run only, so later runs read back the same id.
  // The random number is just the default for a read that finds no stored value.
  if (!engine::Prefs::HasKey("userId")) {
    engine::Prefs::SetString("userId", engine::DeviceInfo::DeviceUniqueIdentifier());
  }
  const std::string fallback = std::to_string(engine::Random::Range(1000000, 10000000));
  userId = engine::Prefs::GetString("userId", fallback);
  Show(userIdText, userId);
}

void SdkManager::CommitAdIndex(const std::string& adid) {
  // Only the length is compared: against a 9-character adidNormal, an 8-character entry is dropped
  // without changing the label or the stored id.
  if (adid.size() != adidNormal.size()) return;
  Show(adIndexText, adid);
  CommitAdid(adid);
}

void SdkManager::CommitAdid(const std::string& id) {
  rewardAdid = id;
  // The key must be tested before SetString creates it: the game is asked for a load only on the
  // commit that stores an id for the first time. rewardAdid is already updated by then.
  if (!engine::Prefs::HasKey("DiyAdId") && GameMananger::instance) {
    GameMananger::instance->TryLoadAd(SaveTime::LoadTime());
  }
  engine::Prefs::SetString("DiyAdId", id);
  engine::Prefs::Save();
}

bool SdkManager::HasRewardAdReady() { return mediationAds && mediationAds->IsVideoReady(); }

bool SdkManager::HasAutoRewardAdReady() { return mediationAds && mediationAds->IsAutoVideoReady(); }

void SdkManager::LoadRewardAd() {
  if (mediationAds && !mediationAds->IsVideoReady()) mediationAds->loadVideo();
  if (autoLoadAsked) {
    // Cleared before the call, since LoadAutoRewardAd sets it again when the controller still
    // holds loads back.
    autoLoadAsked = false;
    LoadAutoRewardAd();
  }
}

void SdkManager::LoadAutoRewardAd() {
  if (!mediationAds || mediationAds->IsAutoVideoReady()) return;
  const GameMananger* game = GameMananger::instance;
  // With no game controller alive nothing holds the load back, and it proceeds at once.
  if (game && !game->RewardLoadDue()) {
    autoLoadAsked = true;
    return;
  }
  mediationAds->SetAutoLoadVideoExtra();
  mediationAds->AddAutoLoadAdPlacementID();
}

void SdkManager::PlayRewardAd() {
  if (mediationAds) mediationAds->showVideo();
}

void SdkManager::PlayAutoRewardAd() {
  if (mediationAds) mediationAds->ShowAutoVideoAd();
}

void SdkManager::RandomNextAdid() {
  if (!mediationAds) return;
  if (isRandomAdId && randomSelector) {
    mediationAds->mPlacementId_rewardvideo = randomSelector->RandomSelectAndMoveNext();
  }
  // Without rotation this re-reads the current id, so the label and both copies still match
  // mediationAds.
  rewardAdid = adidNormal = mediationAds->mPlacementId_rewardvideo;
  Show(adIndexText, rewardAdid);
}

void SdkManager::OnAdsCloseCallBack(bool isReward) {
  // The route is asked first, and a false answer passes the close on to the game, so a route may
  // decline closes that are not its own.
  if (closeRoute && closeRoute(isReward)) return;
  // The manager outlives the main scene: a close that comes after it has gone has no game.
  if (GameMananger::instance) GameMananger::instance->OnAdFinish(isReward);
}

void SdkManager::SetCloseRoute(CloseRoute route) { closeRoute = std::move(route); }

void SdkManager::OnAdError(const std::string& errorCode, const std::string& errorMessage) {
  Show(information, "(" + errorCode + ")" + errorMessage);
}

void SdkManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    engine::Log::Info("应用失去焦点，可能进入后台");
    return;
  }
  engine::Log::Info("应用从后台切回前台");
  // Runs on each return of focus; a null check function skips it.
  if (deviceIntegrityCheck && !deviceIntegrityCheck()) engine::Application::Quit();
}

void SdkManager::OnApplicationPause(bool paused) {
  engine::Log::Info(paused ? "应用暂停" : "应用恢复");
}

void SdkManager::Show(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}
