/*
 * Runs one controller's rewarded videos, auto-loading interstitials and banner on the current SDK.
 * Init picks the rewarded placement and starts the SDK; loads asked for meanwhile wait in a list
 * that OnInitialised runs. SDK events pass through Attach, which posts them to the main thread and
 * drops them once the controller is gone or, for a rewarded show's outcome, while no report is
 * owed. Update reloads a lost video or starts a due retry. Handlers are attached before a load is
 * sent, so its first event is heard.
 */
#include "ads/mediation_ads.h"

#include "ads/ad_extras.h"
#include "ads/sdk_manager.h"
#include "engine/core/execution_order.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace {

// After the ad manager, whose choices Init reads; before the game controller's
// first load.
const bool kOrdered = engine::ExecutionOrder::Set<MediationAds>(-100);

}  // namespace

mediation::Sdk& MediationAds::sdk() { return mediation::Sdk::Current(); }

void MediationAds::Start() {
  (void)kOrdered;
  if (isOpenAd) Init();
}

void MediationAds::Update() {
  // Dropped by the SDK (expired) or shown by another controller: load again.
  if (video_ == Video::Cached && !sdk().rewardedVideo().IsReady(videoId_)) loadVideo();
  // When the line above has just reloaded, loadVideo has already put retryAt_ back to -1, so a due
  // retry does not load a second time.
  if (retryAt_ >= 0 && engine::Time::realtimeSinceStartup() >= retryAt_) loadVideo();
}

void MediationAds::Init() {
  AdsSDKBase::Init();
  SdkManager* manager = SdkManager::Instance;
  if (manager) {
    isDebug = manager->isDebug;
    if (manager->isEditAdid) mPlacementId_rewardvideo = manager->rewardAdid;
    // Runs after the edited id and so wins when both switches are set; each Init asks the selector
    // again.
    if (manager->isRandomAdId && manager->randomSelector) {
      mPlacementId_rewardvideo = manager->randomSelector->RandomSelectAndMoveNext();
    }
  }
  sdk().SetLogDebug(isDebug);
  // Set before the call, so that a callback raised from inside Init leaves Done in place instead
  // of being overwritten.
  initState_ = InitState::UnderWay;
  std::weak_ptr<char> alive = alive_;
  sdk().Init(appID, appKey, [this, alive](const mediation::InitResult& result) {
    if (alive.lock()) OnInitialised(result);
  });
  if (isDebug) Status("初始化 SDK");
}

void MediationAds::OnInitialised(const mediation::InitResult& result) {
  // Done even after a failure, and before the loads run, so a load that calls WhenInitialised runs
  // at once instead of joining the list.
  initState_ = InitState::Done;
  if (!result.success) Status("SDK 初始化失败 " + result.reason);
  if (isDebug) DebugMessage(result.success ? "SDK 初始化完成" : "SDK 初始化失败 " + result.reason);
  // A failed Init lets the loads fail with the SDK's own error event.
  std::vector<std::function<void()>> loads = std::move(loadsAfterInit_);
  loadsAfterInit_.clear();
  for (const std::function<void()>& load : loads) load();
}

void MediationAds::WhenInitialised(std::function<void()> load) {
  // Before any Init the state is NotAsked and the load goes to the SDK at once; only UnderWay
  // holds it back.
  if (initState_ == InitState::UnderWay) {
    loadsAfterInit_.push_back(std::move(load));
  } else {
    load();
  }
}

// The subscription's callback only posts; the checks run at delivery, so an event is judged by the
// counts of that moment. SHOW points at a member of this controller, which is why alive is tested
// before it is read.
void MediationAds::Attach(mediation::AdEventSource& source, Handler handler, PendingShow* show,
                          bool ends) {
  std::weak_ptr<char> alive = alive_;
  subscriptions_.push_back(source.Subscribe([this, alive, handler, show, ends](
                                                const mediation::AdSender& sender,
                                                const mediation::AdEvent& e) {
    engine::MainThread::Post([this, alive, handler, show, ends, sender, e] {
      if (!alive.lock()) return;
      if (show) {
        // With one subscription and one show, reports is 1: a reward passes and leaves it at 1,
        // the close lowers it to 0 and still runs its handler, and a further close stops here.
        if (show->reports == 0) return;  // another controller's show
        if (ends) --show->reports;
      }
      (this->*handler)(sender, e);
    });
  }));
}

void MediationAds::AttachRewarded(mediation::RewardedEvents& events, PendingShow& show,
                                  bool manual) {
  ++show.subscriptions;
  // Load and click events carry no SHOW, so they pass whether or not a report is owed.
  Attach(events.onAdLoad, manual ? &MediationAds::onVideoLoad : &MediationAds::onAdLoad);
  Attach(events.onAdLoadFail,
         manual ? &MediationAds::onVideoLoadFail : &MediationAds::onAdLoadFail);
  Attach(events.onAdVideoStart, &MediationAds::onAdVideoStartEvent);
  Attach(events.onAdVideoEnd, &MediationAds::onAdVideoEndEvent);
  Attach(events.onAdVideoFail,
         manual ? &MediationAds::onVideoPlayFail : &MediationAds::onAdVideoPlayFail, &show, true);
  Attach(events.onAdClick, &MediationAds::onAdClick);
  Attach(events.onReward, &MediationAds::onReward, &show);
  Attach(events.onAdVideoClose, &MediationAds::onAdVideoClosedEvent, &show, true);
}

void MediationAds::SubscribeManualOnce() {
  if (!isFirstInit) return;
  isFirstInit = false;
  AttachRewarded(sdk().rewardedVideo().events(), manualShow_, true);
}

bool MediationAds::IsVideoReady() {
  return isOpenAd && sdk().rewardedVideo().IsReady(mPlacementId_rewardvideo);
}

void MediationAds::loadVideo() {
  if (!isOpenAd) return;
  Status("加载中");
  SubscribeManualOnce();
  video_ = Video::Loading;
  videoId_ = mPlacementId_rewardvideo;
  retryAt_ = -1;
  // The id is captured by value: a load held until Init ends still asks for the placement named in
  // videoId_, even if mPlacementId_rewardvideo has changed since.
  WhenInitialised([this, id = mPlacementId_rewardvideo] {
    sdk().rewardedVideo().Load(id, UserExtras());
  });
}

void MediationAds::showVideo() {
  if (!isOpenAd) return;
  if (isDebug) Status("展示广告");
  engine::Log::Info("Developer show video....");
  SubscribeManualOnce();  // another controller may have loaded the video
  // Added before Show, so that an event raised straight away finds its report owed. Two shows with
  // one subscription and no ending yet leave reports at 2.
  manualShow_.reports += manualShow_.subscriptions;
  // With None, Update does not take the shown video for an expired one. A cached video of another
  // placement keeps its state.
  if (videoId_ == mPlacementId_rewardvideo) video_ = Video::None;  // the show takes it
  sdk().rewardedVideo().Show(mPlacementId_rewardvideo);
}

bool MediationAds::IsAutoVideoReady() {
  return sdk().autoRewardedVideo().IsReady(mPlacementId_rewardvideo);
}

void MediationAds::ShowAutoVideoAd() {
  DebugMessage(" ShowAutoAd " + mPlacementId_rewardvideo);
  // Another controller may have added the placement; the close is ours to report.
  if (autoShow_.subscriptions == 0) {
    AttachRewarded(sdk().autoRewardedVideo().events(), autoShow_, false);
  }
  autoShow_.reports += autoShow_.subscriptions;
  sdk().autoRewardedVideo().Show(mPlacementId_rewardvideo);
}

void MediationAds::SetAutoLoadVideoExtra() {
  DebugMessage(" SetAutoLoadVideoExtra " + mPlacementId_rewardvideo);
  sdk().autoRewardedVideo().SetLocalExtras(mPlacementId_rewardvideo, UserExtras());
}

void MediationAds::AddAutoLoadAdPlacementID() {
  DebugMessage(" AddAutoLoadAdPlacementID " + mPlacementId_rewardvideo);
  // Once: a copy per call would report every close once more (a continue each).
  if (autoShow_.subscriptions == 0) {
    AttachRewarded(sdk().autoRewardedVideo().events(), autoShow_, false);
  }
  WhenInitialised(
      [this, id = mPlacementId_rewardvideo] { sdk().autoRewardedVideo().AddPlacements({id}); });
}

// Extras are set at once, while adding the placement may wait for Init; this order has them in
// place before the placement is added.
void MediationAds::LoadAutoVideo() {
  SetAutoLoadVideoExtra();
  AddAutoLoadAdPlacementID();
}

void MediationAds::LoadInterstitialAdAuto() {
  SetAutoLoadExtra(mPlacementId_fullscreen);
  AddAutoLoadAdPlacementID(mPlacementId_fullscreen);
}

void MediationAds::LoadInterstitialAdAuto2() {
  SetAutoLoadExtra(mPlacementId_interstitial);
  AddAutoLoadAdPlacementID(mPlacementId_interstitial);
}

void MediationAds::SetAutoLoadExtra(const std::string& PlacementID) {
  DebugMessage(" SetAutoLoadExtra " + PlacementID);
  sdk().autoInterstitial().SetLocalExtras(PlacementID, UserExtras());
}

// No SHOW is passed, so these handlers run for whatever the facility raises, not just for this
// controller's own shows.
void MediationAds::AddAutoLoadAdPlacementID(const std::string& PlacementID) {
  DebugMessage(" AddAutoLoadAdPlacementID " + PlacementID);
  mediation::InterstitialEvents& events = sdk().autoInterstitial().events();
  Attach(events.onAdLoad, &MediationAds::onAdLoad);
  Attach(events.onAdLoadFail, &MediationAds::onAdLoadFail);
  Attach(events.onShow, &MediationAds::onShow);
  Attach(events.onAdClick, &MediationAds::onAdClick);
  Attach(events.onAdClose, &MediationAds::onAdClose);
  Attach(events.onAdShowFail, &MediationAds::onAdShowFail);
  Attach(events.onAdVideoStart, &MediationAds::startVideoPlayback);
  Attach(events.onAdVideoEnd, &MediationAds::endVideoPlayback);
  Attach(events.onAdVideoFail, &MediationAds::failVideoPlayback);
  WhenInitialised([this, PlacementID] { sdk().autoInterstitial().AddPlacements({PlacementID}); });
}

bool MediationAds::IsInterstAdReady(const std::string& PlacementID) {
  return sdk().autoInterstitial().IsReady(PlacementID);
}

void MediationAds::ShowAutoInsert1() { ShowAutoAd(mPlacementId_fullscreen); }

void MediationAds::ShowAutoInsert2() { ShowAutoAd(mPlacementId_interstitial); }

void MediationAds::ShowAutoAd(const std::string& PlacementID) {
  // Readiness is asked anew at each use, so the debug text can differ from the line logged just
  // before it.
  auto readyText = [&] {
    return std::string("showAutoAd ") + (IsInterstAdReady(PlacementID) ? "True" : "False");
  };
  engine::Log::Info(readyText());
  if (isDebug) {
    msg = readyText();
    engine::Log::Info(msg);
    Status(msg);
  }
  sdk().autoInterstitial().Show(PlacementID);
}

void MediationAds::loadBannerAd() {
  DebugMessage(" loadBannerAd ");
  mediation::BannerEvents& events = sdk().banner().events();
  Attach(events.onAdLoad, &MediationAds::onAdLoad);
  Attach(events.onAdLoadFail, &MediationAds::onAdLoadFail);
  Attach(events.onAdImpress, &MediationAds::onAdImpress);
  Attach(events.onAdAutoRefresh, &MediationAds::onAdAutoRefresh);
  Attach(events.onAdAutoRefreshFail, &MediationAds::onAdAutoRefreshFail);
  Attach(events.onAdClick, &MediationAds::onAdClick);
  Attach(events.onAdCloseButtonTapped, &MediationAds::onAdCloseButtonTapped);
  // Read now and copied into the load: a width of 1080 gives an AdSize of 1080 by 300 and an
  // adaptive width of 1080, even if the screen changes before Init ends.
  const int width = engine::Screen::width();
  mediation::ObjectExtras extras = {
      {mediation::kBannerSizeKey, mediation::AdSize{width, 300, true}},
      {mediation::kInlineAdaptiveWidthKey, static_cast<long long>(width)},
      {mediation::kInlineAdaptiveOrientationKey, mediation::kOrientationCurrent},
  };
  WhenInitialised([this, id = mPlacementId_banner, extras] { sdk().banner().Load(id, extras); });
}

// Showing, hiding and cleaning go to the SDK directly; of the banner calls only the load waits for
// Init.
void MediationAds::ShowBannerAd() {
  DebugMessage(" ShowBannerAd ");
  sdk().banner().Show(mPlacementId_banner, mediation::BannerPosition::Bottom);
}

void MediationAds::reshowBannerAd() {
  DebugMessage(" reshowBannerAd ");
  sdk().banner().ShowAgain(mPlacementId_banner);
}

void MediationAds::hideBannerAd() {
  DebugMessage(" hideBannerAd ");
  sdk().banner().Hide(mPlacementId_banner);
}

void MediationAds::removeBannerAd() {
  DebugMessage(" removeBannerAd ");
  sdk().banner().Clean(mPlacementId_banner);
}

// Outside debug mode this leaves msg and the label as they were.
void MediationAds::DebugMessage(const std::string& text) {
  if (!isDebug) return;
  msg = text;
  engine::Log::Info(msg);
  Status(msg);
}

// Without a label assigned the text is dropped, so callers need no check of their own.
void MediationAds::Status(const std::string& text) {
  if (adStatusText) adStatusText->text = text;
}
