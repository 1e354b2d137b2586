#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "mediation/ad_config.h"
#include "mediation/sdk.h"

/// Our own mediation SDK: ad sources simulated from the configuration, a cache per placement,
/// auto-reloading placements, and events raised on a thread of its own. Its clock is the
/// engine's real time, which the main thread hands it each frame, so headless runs are
/// reproducible. Besides the Sdk interface it offers the viewer's side: what is on screen, and
/// the taps and choices of the person (or script) watching.
namespace mediation {

enum class AdFormat { Rewarded, AutoRewarded, Interstitial, Banner, Native };

/// A rewarded, interstitial or full-screen video covering the screen.
struct ShowingVideo {
  AdFormat format = AdFormat::Rewarded;
  std::string placementId;
  std::string sourceName;
  double secondsLeft = 0;
  double secondsTotal = 0;
  double secondsShown = 0;
  bool test = false;  // a test ad: marked as such on screen
};

struct ShownBanner {
  std::string placementId;
  std::string sourceName;
  AdRect rect;         // screen pixels, origin top left
  AdRect closeButton;  // inside RECT, at its top right
  bool test = false;
};

struct ShownNative {
  std::string placementId;
  std::string sourceName;
  NativeLayout layout;  // the parent in screen pixels, the rest relative to it
  AdRect dislikeButton;  // screen pixels, clipped to the parent
  bool test = false;
};

/// What the SDK has on screen now; read by the main thread to draw it.
struct AdOverlay {
  bool hasVideo = false;
  ShowingVideo video;
  std::vector<ShownBanner> banners;
  std::vector<ShownNative> natives;
};

enum class ViewerMode {
  Watch,  // every video plays to its end and closes (headless default)
  Skip,   // every video is closed after one second, unrewarded
  Person  // a person closes it with the close button (the desktop window)
};

/// Every operation may be called from any thread; events are raised on the SDK's own thread,
/// and only while AdvanceTo runs (an Init completes there too, and posts its callback to the
/// main thread, which runs it in the same frame). Handlers may call the SDK's operations but
/// must not wait for the main thread.
class LocalSdk : public Sdk {
 public:
  /// Ads off: every ready query false, every load fails with an error event.
  LocalSdk();
  /// SEED makes the sources' fills and latencies reproducible (the engine's --seed).
  explicit LocalSdk(AdConfig config, std::uint64_t seed = 1);
  ~LocalSdk() override;  // stops the SDK thread

  const AdConfig& config() const;
  bool adsOn() const;  // a valid configuration was given

  // Sdk.
  void SetChannel(const std::string& channel) override;
  void SetLogDebug(bool debug) override;
  void Init(const std::string& appId, const std::string& appKey, InitCallback done) override;
  /// Read from the preferences store when the SDK is made; SetConsent stores it.
  void SetConsent(Consent consent) override;
  Consent consent() override;
  AdEventSource& onAdRevenue() override;
  RewardedVideo& rewardedVideo() override;
  AutoRewardedVideo& autoRewardedVideo() override;
  AutoInterstitial& autoInterstitial() override;
  Banner& banner() override;
  Native& native() override;

  /// Main thread, once a frame before the main-thread queue drains: the engine's real time
  /// now. Raises (on the SDK thread) every event due by then and returns when they have been
  /// raised, so what their handlers post runs in this same frame. Allocates nothing when idle.
  void AdvanceTo(double realSeconds);

  // The viewer.
  void SetViewerMode(ViewerMode mode);
  /// The screen in pixels (default 540 x 960): where the top and bottom banner positions are.
  void SetScreenSize(int width, int height);
  void CloseShowing();   // the close button of the showing video, or nothing
  void ClickShowing();   // a click on the showing video, or nothing
  void SetFill(bool fill);          // later loads of every source fill (true) or fail
  void SetPlayFail(bool playFail);  // later shows fail to play
  /// A press at a screen pixel: true when an ad took it. A showing video takes every press and
  /// does nothing with it (its close button is the drawing side's to find: CloseShowing); a
  /// banner or native ad takes the presses inside it: a click, or on its close (dislike) button
  /// the close event, which also hides a banner.
  bool Press(int x, int y);
  bool CoversScreen() const;        // a video is showing: the game gets no input
  void ReadOverlay(AdOverlay& out) const;  // reuses OUT's buffers

  /// The state for the run's dump: initialised or not, the consent, whether requests are
  /// personalised, the revenue so far, per placement cached, loading, shows, the last error
  /// code and whether it is capped, and the showing ad (format, placement, seconds left, test)
  /// or null. Never the app key.
  nlohmann::json StateJson() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace mediation
