#pragma once
#include <string>
#include <vector>

#include "mediation/ad_events.h"

/// The advertising mediation SDK as the game sees it: initialisation and five facilities. Every
/// operation may be called from any thread, returns at once and reports its outcome later
/// through the facility's events, raised on the SDK's own thread. Our desktop implementation is
/// `LocalSdk`; a phone build binds a vendor SDK behind the same interface.
namespace mediation {

/// Rewarded videos loaded on request.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;
  virtual bool IsReady(const std::string& placementId) = 0;
  virtual void Load(const std::string& placementId, const Extras& extras) = 0;
  /// Nothing cached: raises onAdVideoFail, never fails in the call.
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
  /// Nothing cached: raises onAdShowFail.
  virtual void Show(const std::string& placementId) = 0;
  virtual InterstitialEvents& events() = 0;
};

class Banner {
 public:
  virtual ~Banner() = default;
  virtual void Load(const std::string& placementId, const ObjectExtras& extras) = 0;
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
  /// view shows one ad at a time).
  virtual void Render(const std::string& placementId, const NativeViewRef& view) = 0;
  virtual void CleanView(const std::string& placementId, const NativeViewRef& view) = 0;
  virtual NativeEvents& events() = 0;
};

class Sdk {
 public:
  virtual ~Sdk() = default;
  virtual void SetChannel(const std::string& channel) = 0;
  virtual void SetLogDebug(bool debug) = 0;  // the SDK's own diagnostic lines
  /// Loads before a successful Init fail with an error event.
  virtual void Init(const std::string& appId, const std::string& appKey) = 0;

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
