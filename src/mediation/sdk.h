#pragma once
#include <functional>
#include <string>
#include <vector>

#include "mediation/ad_events.h"

/// The advertising mediation SDK as the game sees it: initialisation, the player's consent, five
/// facilities and the revenue of each impression.
///
/// Threads: every operation may be called from any thread and returns at once; no event is
/// raised inside the call that caused it. Outcomes come later: the facilities' events and the
/// revenue events are raised on the SDK's own thread (handlers must not wait for the main
/// thread, and hand game work to it through the engine's queue); the Init callback runs on the
/// main thread. A subscription lasts as long as the handle Subscribe returns. Loads fail with
/// the load-failure event when no source fills or when the sources have not answered within the
/// configured time-out ("timeout"). Our desktop implementation is `LocalSdk`; a phone build
/// binds a vendor SDK behind the same interface.
namespace mediation {

/// The player's answer to the consent question. Ads are personalised only under Granted.
enum class Consent { Unknown, Granted, Denied };
const char* ConsentName(Consent consent);  // "unknown", "granted", "denied"

/// How an Init ended: REASON says why it failed (never the app key).
struct InitResult {
  bool success = false;
  std::string reason;
};
using InitCallback = std::function<void(const InitResult& result)>;

/// Rewarded videos loaded on request.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void Load(const std::string& placementId, const Extras& extras) = 0;
  /// Nothing cached, or the placement's frequency cap reached ("capped"): raises
  /// onAdVideoFail and shows nothing; never fails in the call.
  virtual void Show(const std::string& placementId) = 0;
  /// JSON text: {"isLoading": bool, "isReady": bool, "adInfo": "<JSON text>"}, the last member
  /// only while an ad is cached.
  virtual std::string CheckStatus(const std::string& placementId) = 0;
  virtual RewardedEvents& events() = 0;
};

/// Rewarded videos that the SDK keeps loaded by itself for the added placements.
class AutoRewardedVideo {
 public:
  virtual ~AutoRewardedVideo() = default;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void SetLocalExtras(const std::string& placementId, const Extras& extras) = 0;
  virtual void AddPlacements(const std::vector<std::string>& placementIds) = 0;
  virtual void Show(const std::string& placementId) = 0;
  virtual std::string CheckStatus(const std::string& placementId) = 0;
  virtual RewardedEvents& events() = 0;
};

/// Interstitial and full-screen videos, kept loaded by the SDK for the added placements. The
/// events of every placement come through one set of event sources.
class AutoInterstitial {
 public:
  virtual ~AutoInterstitial() = default;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void SetLocalExtras(const std::string& placementId, const Extras& extras) = 0;
  virtual void AddPlacements(const std::vector<std::string>& placementIds) = 0;
  /// Nothing cached, or capped: raises onAdShowFail.
  virtual void Show(const std::string& placementId) = 0;
  virtual InterstitialEvents& events() = 0;
};

class Banner {
 public:
  virtual ~Banner() = default;
  virtual void Load(const std::string& placementId, const ObjectExtras& extras) = 0;
  /// A capped placement stays hidden (its refreshes wait while it is capped).
  virtual void Show(const std::string& placementId, BannerPosition position) = 0;
  virtual void Show(const std::string& placementId, const AdRect& rect) = 0;
  virtual void ShowAgain(const std::string& placementId) = 0;  // where it was shown last
  virtual void Hide(const std::string& placementId) = 0;
  virtual void Clean(const std::string& placementId) = 0;      // removes it
  virtual BannerEvents& events() = 0;
};

class Native {
 public:
  virtual ~Native() = default;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void Load(const std::string& placementId, const ObjectExtras& extras) = 0;
  /// Shows the cached ad of the placement in VIEW's layout, as the layout is at this call (a
  /// view shows one ad at a time); nothing while the placement is capped.
  virtual void Render(const std::string& placementId, const NativeViewRef& view) = 0;
  virtual void CleanView(const std::string& placementId, const NativeViewRef& view) = 0;
  virtual NativeEvents& events() = 0;
};

class Sdk {
 public:
  virtual ~Sdk() = default;
  virtual void SetChannel(const std::string& channel) = 0;
  virtual void SetLogDebug(bool debug) = 0;  // the SDK's own diagnostic lines
  /// Completes later: DONE (may be empty) then runs once on the main thread with the outcome.
  /// Loads asked while an Init is under way wait for it; loads after a failed Init, or before
  /// any, fail with an error event. The last Init to complete decides.
  virtual void Init(const std::string& appId, const std::string& appKey, InitCallback done) = 0;

  /// Every ad request from now on carries CONSENT, and is personalised only when it is Granted.
  /// Withdrawing it drops cached personalised ads and asks the loads under way again. The
  /// choice is kept across starts.
  virtual void SetConsent(Consent consent) = 0;
  virtual Consent consent() = 0;  // the answer in force
  /// One event per impression (a video started, a banner creative or native ad shown): the
  /// placement, the ad's information and `revenueUsd`, which is 0 for test ads.
  virtual AdEventSource& onAdRevenue() = 0;

  virtual RewardedVideo& rewardedVideo() = 0;
  virtual AutoRewardedVideo& autoRewardedVideo() = 0;
  virtual AutoInterstitial& autoInterstitial() = 0;
  virtual Banner& banner() = 0;
  virtual Native& native() = 0;

  /// The SDK of the process; set by whoever starts the application (or a test). Main thread.
  static Sdk& Current();
  static bool HasCurrent();
  static void SetCurrent(Sdk* sdk);  // not owned; nullptr to clear
};

}  // namespace mediation
