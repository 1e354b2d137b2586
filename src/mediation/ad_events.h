#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "mediation/ad_types.h"

namespace mediation {

using AdHandler = std::function<void(const AdSender& sender, const AdEvent& event)>;

class AdEventSource;

/// The handle of one subscription: it ends when End() is called or the handle is destroyed, so a
/// listener that keeps its handles as members unsubscribes itself when it goes. Once End()
/// returns the handler does not run again and is not running on another thread (a handler that
/// ends its own subscription returns normally). Outliving the event source is harmless. Move
/// only; call End() from any thread, but not while holding a lock the handler takes.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&& other) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { End(); }

  void End();
  bool active() const;

 private:
  friend class AdEventSource;
  struct Shared;
  struct Entry;
  Subscription(std::weak_ptr<Shared> source, std::shared_ptr<Entry> entry)
      : source_(std::move(source)), entry_(std::move(entry)) {}

  std::weak_ptr<Shared> source_;
  std::shared_ptr<Entry> entry_;
};

/// One event of a facility. Handlers may be added from any thread, and run in the order added,
/// once per subscription. The SDK raises every event on its own thread, never inside the call of
/// the operation that caused it.
class AdEventSource {
 public:
  AdEventSource();
  AdEventSource(const AdEventSource&) = delete;
  AdEventSource& operator=(const AdEventSource&) = delete;

  /// Keep the handle: HANDLER runs for every raise until the handle ends.
  Subscription Subscribe(AdHandler handler);
  /// SDK thread: runs the handlers subscribed when the raise begins and not ended by the time
  /// their turn comes. Handlers may subscribe more (they run from the next raise on) and end
  /// subscriptions, their own included.
  void Raise(const AdSender& sender, const AdEvent& event);
  std::size_t subscriptions() const;  // the active ones

 private:
  std::shared_ptr<Subscription::Shared> shared_;
};

struct RewardedEvents {
  AdEventSource onAdLoad;           // a video is cached for the placement
  AdEventSource onAdLoadFail;       // no source filled, or none answered in time; errorCode, errorMessage
  AdEventSource onAdVideoStart;     // the video starts playing
  AdEventSource onAdVideoEnd;       // the video played to its end
  AdEventSource onAdVideoFail;      // the video cannot play (nothing cached, capped ...); errorCode, errorMessage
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
  AdEventSource onAdShowFail;         // nothing cached, capped, or it cannot be shown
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
