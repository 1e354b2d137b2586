/*
 * Binds each facility interface to the slots of one AdFormat in a shared SdkCore. The objects keep
 * nothing but a reference to that core, so it must outlive them, and what one call stores is there
 * for the next through the core. Since slots are keyed by format as well as placement id, the same
 * id used through two facilities has two separate caches.
 */
#pragma once
#include <string>
#include <vector>

#include "mediation/sdk.h"
#include "mediation/sdk_core.h"

/// The five facilities of our own SDK over its shared state. Each operation takes the state
/// lock for its own length and raises nothing itself: its events follow on the SDK thread.
namespace mediation {

// Loads on request: no operation here marks a slot as kept loaded, so after a show the caller
// loads again.
class LocalRewardedVideo : public RewardedVideo {
 public:
  explicit LocalRewardedVideo(SdkCore& core) : core_(core) {}
  bool IsReady(const std::string& placementId) override;
  void Load(const std::string& placementId, const Extras& extras) override;
  void Show(const std::string& placementId) override;
  std::string CheckStatus(const std::string& placementId) override;
  RewardedEvents& events() override { return core_.rewardedEvents; }

 private:
  SdkCore& core_;
};

// Has no Load: AddPlacements marks slots as kept loaded, and they reload after a show, an expiry
// or a no-fill.
class LocalAutoRewardedVideo : public AutoRewardedVideo {
 public:
  explicit LocalAutoRewardedVideo(SdkCore& core) : core_(core) {}
  bool IsReady(const std::string& placementId) override;
  void SetLocalExtras(const std::string& placementId, const Extras& extras) override;
  void AddPlacements(const std::vector<std::string>& placementIds) override;
  void Show(const std::string& placementId) override;
  std::string CheckStatus(const std::string& placementId) override;
  // A separate set from the plain rewarded events, so handlers added to one do not hear the other.
  RewardedEvents& events() override { return core_.autoRewardedEvents; }

 private:
  SdkCore& core_;
};

// Works like the auto rewarded facility, on interstitial slots and their own events.
class LocalAutoInterstitial : public AutoInterstitial {
 public:
  explicit LocalAutoInterstitial(SdkCore& core) : core_(core) {}
  bool IsReady(const std::string& placementId) override;
  void SetLocalExtras(const std::string& placementId, const Extras& extras) override;
  void AddPlacements(const std::vector<std::string>& placementIds) override;
  void Show(const std::string& placementId) override;
  InterstitialEvents& events() override { return core_.interstitialEvents; }

 private:
  SdkCore& core_;
};

// Show may come before Load has filled; the slot remembers it and the banner appears when the ad
// arrives.
class LocalBanner : public Banner {
 public:
  explicit LocalBanner(SdkCore& core) : core_(core) {}
  void Load(const std::string& placementId, const ObjectExtras& extras) override;
  void Show(const std::string& placementId, BannerPosition position) override;
  void Show(const std::string& placementId, const AdRect& rect) override;
  void ShowAgain(const std::string& placementId) override;
  void Hide(const std::string& placementId) override;
  void Clean(const std::string& placementId) override;
  BannerEvents& events() override { return core_.bannerEvents; }

 private:
  SdkCore& core_;
};

// Takes object extras like the banner; the ad is tied to a view, which Render and CleanView both
// name.
class LocalNative : public Native {
 public:
  explicit LocalNative(SdkCore& core) : core_(core) {}
  bool IsReady(const std::string& placementId) override;
  void Load(const std::string& placementId, const ObjectExtras& extras) override;
  void Render(const std::string& placementId, const NativeViewRef& view) override;
  void CleanView(const std::string& placementId, const NativeViewRef& view) override;
  NativeEvents& events() override { return core_.nativeEvents; }

 private:
  SdkCore& core_;
};

}  // namespace mediation
