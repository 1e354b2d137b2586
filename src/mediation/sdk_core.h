#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "mediation/ad_config.h"
#include "mediation/ad_events.h"
#include "mediation/local_sdk.h"
#include "mediation/sdk_thread.h"

/// The state of our own SDK behind LocalSdk and its facilities. Every member is guarded by
/// thread.mutex(); the functions of loads.h, videos.h and displays.h take it held.
namespace mediation {

/// An ad that a source filled for a placement.
struct LoadedAd {
  std::string sourceName;
  AdInfo info;
  std::uint64_t id = 0;  // tells expiry timers which ad they were set for
};

/// One placement of one facility.
struct Slot {
  AdFormat format = AdFormat::Rewarded;
  std::string placementId;
  std::optional<LoadedAd> cached;
  bool loading = false;
  bool personalisedLoad = false;  // the load under way asked for personalised ads
  bool waitingInit = false;       // a load asked while Init is under way
  std::uint64_t loadToken = 0;  // the load whose answer counts; bumping it drops the others
  bool autoLoad = false;
  double retryDelay = 0;  // the next auto-reload retry after a failure; 0 before any
  int shows = 0;          // videos started, native ads rendered, banner creatives put on screen
  std::string lastError;
  Extras extras;
  ObjectExtras objectExtras;
  // Banners: where it shows and whether it is on screen.
  bool shown = false;   // asked to show and not hidden
  bool placed = false;  // RECT holds where it was shown last
  AdRect rect;
  std::uint64_t refreshToken = 0;
};

/// The full-screen video on screen.
struct Video {
  Slot* slot = nullptr;
  std::string sourceName;
  AdInfo info;
  double startedAt = 0;
  double endsAt = 0;
  bool ended = false;  // played to its end (a rewarded video has granted its reward)
  std::uint64_t token = 0;
};

/// A native ad rendered into a view.
struct NativeShow {
  Slot* slot = nullptr;
  NativeViewRef view;
  NativeLayout layout;  // the view's, as it was when rendered
  std::string sourceName;
  AdInfo info;
  std::uint64_t token = 0;
};

struct SdkCore {
  SdkCore(AdConfig config, bool adsOn, std::uint64_t seed);

  Slot& SlotFor(AdFormat format, const std::string& placementId);
  const AdSender& SenderOf(AdFormat format) const;
  std::uint64_t NextToken() { return ++tokens; }
  /// The SDK's own diagnostic line, written while debug logging is on.
  void Debug(const std::string& text) const;
  void Emit(AdEventSource& source, AdFormat format, AdEvent event) {
    thread.Emit(source, SenderOf(format), std::move(event));
  }

  const AdConfig config;
  const bool adsOn;
  bool debug = false;
  bool initialised = false;
  int initsUnderWay = 0;
  std::string initProblem;  // why the last Init failed; empty before any
  Consent consent = Consent::Unknown;
  bool Personalised() const { return consent == Consent::Granted; }
  int impressions = 0;
  double revenueUsd = 0;
  // The wall-clock moments (seconds since the epoch) of the recent shows of each capped
  // placement, oldest first; pruned by the queries too.
  mutable std::map<std::string, std::deque<double>> capShows;
  std::string channel;
  std::mt19937_64 random;
  bool fill = true;
  bool playFail = false;
  ViewerMode viewer = ViewerMode::Watch;
  int screenWidth = 540;
  int screenHeight = 960;
  std::uint64_t tokens = 0;

  RewardedEvents rewardedEvents;
  RewardedEvents autoRewardedEvents;
  InterstitialEvents interstitialEvents;
  BannerEvents bannerEvents;
  NativeEvents nativeEvents;
  AdEventSource revenueEvents;
  std::map<std::pair<AdFormat, std::string>, Slot> slots;
  std::optional<Video> video;
  std::vector<NativeShow> natives;

  // Last: it stops before the event sources and slots it points into go.
  SdkThread thread;

 private:
  std::vector<AdSender> senders_;  // in the order of AdFormat
};

}  // namespace mediation
