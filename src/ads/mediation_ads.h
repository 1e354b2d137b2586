#pragma once
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ads_sdk_base.h"
#include "mediation/ad_types.h"
#include "mediation/sdk.h"

namespace engine {
class Text;
}

// The rewarded video controller of the game's own ad flow: initialises the SDK,
// loads and shows rewarded videos (on request and auto-loading), remembers
// whether the current one earned its reward and reports the close of every
// video it showed to the ad manager. Also auto-loading interstitials, a
// banner, a one-line status and an ad-information message. The SDK raises its
// events on its own thread; every handler here runs on the main thread, handed
// over through the engine's queue. The loads asked for while the SDK's Init is
// under way start from its completion callback.
class MediationAds : public AdsSDKBase {
 public:
  bool isOpenAd = false;       // the SDK is initialised and manual videos work only when set
  bool isShowMessage = false;  // fill adMessageText with ad information
  engine::Text* adStatusText = nullptr;
  engine::Text* adMessageText = nullptr;
  std::string appID;
  std::string appKey;
  std::string mPlacementId_rewardvideo;
  std::vector<std::string> mPlacementId_rewardvideos;  // the ad manager's rotation
  std::string mPlacementId_fullscreen;
  std::string mPlacementId_interstitial;
  std::string mPlacementId_banner;
  // A failed manual load is tried again after retryDelay seconds of real time, the wait
  // doubling up to retryDelayCeiling (the ad configuration's values).
  double retryDelay = 2;
  double retryDelayCeiling = 60;
  bool isLoaded = false;
  std::string msg;          // the last debug message
  bool isFirstInit = true;  // the manual rewarded events are not subscribed yet
  std::ostringstream sb;    // the ad-information message, reused

  void Start() override;
  void Update() override;  // retries a failed manual load, reloads an expired video
  void Init() override;

  // Manual rewarded video.
  bool IsVideoReady();
  void loadVideo();
  void showVideo();

  // Auto-loading rewarded video.
  bool IsAutoVideoReady();
  void ShowAutoVideoAd();
  void SetAutoLoadVideoExtra();
  void AddAutoLoadAdPlacementID();  // subscribes its handlers at the first call only
  void LoadAutoVideo();

  // Auto-loading interstitials: the full-screen placement, then the
  // interstitial one.
  void LoadInterstitialAdAuto();
  void LoadInterstitialAdAuto2();
  void ShowAutoInsert1();
  void ShowAutoInsert2();
  void ShowAutoAd(const std::string& PlacementID);  // shows whether ready or not

  // Banner.
  void loadBannerAd();
  using AdsSDKBase::ShowBannerAd;  // the base's, by position, stays callable beside this one
  void ShowBannerAd();
  void reshowBannerAd();
  void hideBannerAd();
  void removeBannerAd();

 private:
  using Handler = void (MediationAds::*)(const mediation::AdSender&, const mediation::AdEvent&);
  enum class InitState { NotAsked, UnderWay, Done };

  // A rewarded facility's events are heard by every controller subscribed to
  // it; its reward, play failure and close belong to the controller that asked
  // for the show. One report is owed per subscribed copy of the handlers.
  struct PendingShow {
    int subscriptions = 0;  // copies of the handlers attached to the facility
    // Ending events (close, play failure) still owed; every show adds its own,
    // so a show refused while a video plays leaves that video's close owed.
    int reports = 0;
  };

  mediation::Sdk& sdk();
  // LOAD runs now, or from the Init callback while Init is under way.
  void WhenInitialised(std::function<void()> load);
  void OnInitialised(const mediation::InitResult& result);
  // Subscribes HANDLER to SOURCE; each raise runs it on the main thread while
  // this lives. With SHOW, only while that show owes reports; an ENDS event
  // settles one of them.
  void Attach(mediation::AdEventSource& source, Handler handler, PendingShow* show = nullptr,
              bool ends = false);
  // MANUAL: the manual facility, whose loads and play failures this also follows.
  void AttachRewarded(mediation::RewardedEvents& events, PendingShow& show, bool manual);
  void SubscribeManualOnce();  // the manual rewarded video's handlers, at the first need
  void SetAutoLoadExtra(const std::string& PlacementID);
  void AddAutoLoadAdPlacementID(const std::string& PlacementID);
  bool IsInterstAdReady(const std::string& PlacementID);

  void DebugMessage(const std::string& text);  // msg, log and status, in debug mode
  // The handlers' debug form: sender, literal and event joined; logged, also
  // shown if SHOW.
  void DebugLine(const mediation::AdSender& sender, const char* literal,
                 const mediation::AdEvent& e, bool show);
  // A handler that only speaks in debug mode: its line, shown, then the ad
  // information.
  void DebugEvent(const mediation::AdSender& sender, const char* literal,
                  const mediation::AdEvent& e);
  void Status(const std::string& text);

  // Event handlers.
  void onAdLoad(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdLoadFail(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdVideoStartEvent(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdVideoEndEvent(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdVideoPlayFail(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdClick(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onReward(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdVideoClosedEvent(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onShow(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdClose(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdShowFail(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void startVideoPlayback(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void endVideoPlayback(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void failVideoPlayback(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdImpress(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdAutoRefresh(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdAutoRefreshFail(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onAdCloseButtonTapped(const mediation::AdSender& sender, const mediation::AdEvent& e);
  // The manual video's own: its load followed, a failed load retried, a failed play reloaded
  // when it took the video.
  void onVideoLoad(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onVideoLoadFail(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void onVideoPlayFail(const mediation::AdSender& sender, const mediation::AdEvent& e);
  void ReportPlayFail(const mediation::AdEvent& e);  // to the ad manager's label and the log

  // The ad-information message.
  void ShowAdMessage(const mediation::AdEvent& e);
  void ShowDictionary(const mediation::InfoView& dictionary);
  void CheckStatusMessage();
  void LoadAdMessage(const std::string& callbackJson);

  PendingShow manualShow_;  // the manual rewarded video
  PendingShow autoShow_;    // the auto-loading rewarded video

  // The manual video as far as this controller's loads go.
  enum class Video { None, Loading, Cached };
  Video video_ = Video::None;
  std::string videoId_;   // the placement loading or cached
  double retryWait_ = 0;  // the last retry's wait; 0 after a fill
  double retryAt_ = -1;   // real time of the next retry; none while negative

  InitState initState_ = InitState::NotAsked;
  std::vector<std::function<void()>> loadsAfterInit_;

  // Alive while this component is: a posted handler that finds it gone does
  // nothing.
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
  std::vector<mediation::Subscription> subscriptions_;  // end with the controller
};
