#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "mediation/ad_types.h"

namespace mediation {

using AdHandler = std::function<void(const AdSender& sender, const AdEvent& event)>;

/// One event of a facility. Handlers may be added from any thread and are never removed: a
/// handler added n times runs n times per event, in the order added. The SDK raises every event
/// on its own thread, never inside the call of the operation that caused it.
class AdEventSource {
 public:
  void Subscribe(AdHandler handler);
  /// SDK thread: runs every handler added so far. Handlers may subscribe more (they run from the
  /// next raise on).
  void Raise(const AdSender& sender, const AdEvent& event);
  std::size_t subscriptions() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<const AdHandler>> handlers_;
};

struct RewardedEvents {
  AdEventSource onAdLoad;           // a video is cached for the placement
  AdEventSource onAdLoadFail;       // no source filled; errorCode, errorMessage
  AdEventSource onAdVideoStart;     // the video starts playing
  AdEventSource onAdVideoEnd;       // the video played to its end
  AdEventSource onAdVideoFail;      // the video cannot play; errorCode, errorMessage
  AdEventSource onAdClick;          // the viewer clicked the ad
  AdEventSource onReward;           // the reward is granted (before the close)
  AdEventSource onAdVideoClose;     // the video closed; `rewarded` says whether it earned
};

struct InterstitialEvents {
  AdEventSource onAdLoad;
  AdEventSource onAdLoadFail;
  AdEventSource onShow;               // the ad is on screen
  AdEventSource onAdClick;
  AdEventSource onAdClose;
  AdEventSource onAdShowFail;         // nothing cached, or it cannot be shown
  AdEventSource onAdVideoStart;
  AdEventSource onAdVideoEnd;
  AdEventSource onAdVideoFail;
};

struct BannerEvents {
  AdEventSource onAdLoad;
  AdEventSource onAdLoadFail;
  AdEventSource onAdImpress;          // the banner became visible
  AdEventSource onAdAutoRefresh;      // a new creative replaced the shown one
  AdEventSource onAdAutoRefreshFail;
  AdEventSource onAdClick;
  AdEventSource onAdCloseButtonTapped;
};

struct NativeEvents {
  AdEventSource onAdLoad;
  AdEventSource onAdLoadFail;
  AdEventSource onAdImpress;
  AdEventSource onAdClick;
  AdEventSource onAdCloseButtonTapped;  // the dislike button
  AdEventSource onAdVideoStart;
  AdEventSource onAdVideoEnd;
  AdEventSource onAdVideoProgress;
};

}  // namespace mediation
