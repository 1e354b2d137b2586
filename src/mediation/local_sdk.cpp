/*
 * Puts the mutex of core.thread in front of the mediation code: operations such as Init,
 * SetConsent and Press take it, then pass the core to functions that expect it held. Delayed work
 * is queued on that thread and falls due as AdvanceTo moves its clock. Init and SetConsent change
 * what loads may do, so they lead to waiting loads being started or running ones being redone. The
 * facilities handed out all work on the one core in Impl.
 */
#include "mediation/local_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "mediation/banners.h"
#include "mediation/impressions.h"
#include "mediation/loads.h"
#include "mediation/local_facilities.h"
#include "mediation/natives.h"
#include "mediation/sdk_store.h"
#include "mediation/status.h"
#include "mediation/videos.h"

namespace mediation {
namespace {

using Lock = std::lock_guard<std::mutex>;

// Compares without stopping at the first difference, so timing tells nothing of the key.
bool SameSecret(const std::string& a, const std::string& b) {
  // Starting from the length difference and only OR-ing bits in means a later match cannot undo an
  // earlier mismatch; 'b' against 'c' leaves 1.
  unsigned difference = a.size() == b.size() ? 0 : 1;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) difference |= a[i] ^ b[i];
  return difference == 0;
}

// Why Init with these credentials fails; empty when it succeeds. Never holds the key.
std::string InitProblem(const SdkCore& core, const std::string& appId, const std::string& appKey) {
  if (!core.adsOn) return "ads are off";
  if (!IsAppId(appId)) return "the app id is not a followed by 13 lower-case hexadecimal digits";
  if (!IsAppKey(appKey)) return "the app key is not 32 lower-case hexadecimal digits";
  if (appId != core.config.appId) return "the app id is not the configured app's";
  if (!SameSecret(appKey, core.config.appKey)) return "the app key does not match the app";
  return {};
}

}  // namespace

struct LocalSdk::Impl {
  Impl(AdConfig config, bool adsOn, std::uint64_t seed)
      : core(std::move(config), adsOn, seed),
        rewarded(core),
        autoRewarded(core),
        interstitial(core),
        banner(core),
        native(core) {
    core.consent = LoadConsent();
    LoadStoredShows(core);
  }
  // Declared first because the facilities below are constructed with a reference to it; it is also
  // destroyed after them.
  SdkCore core;
  LocalRewardedVideo rewarded;
  LocalAutoRewardedVideo autoRewarded;
  LocalAutoInterstitial interstitial;
  LocalBanner banner;
  LocalNative native;
};

LocalSdk::LocalSdk() : impl_(std::make_unique<Impl>(AdConfig{}, false, 1)) {}
LocalSdk::LocalSdk(AdConfig config, std::uint64_t seed)
    : impl_(std::make_unique<Impl>(std::move(config), true, seed)) {}
LocalSdk::~LocalSdk() = default;

const AdConfig& LocalSdk::config() const { return impl_->core.config; }
bool LocalSdk::adsOn() const { return impl_->core.adsOn; }

void LocalSdk::SetChannel(const std::string& channel) {
  Lock lock(impl_->core.thread.mutex());
  impl_->core.channel = channel;
}

void LocalSdk::SetLogDebug(bool debug) {
  Lock lock(impl_->core.thread.mutex());
  impl_->core.debug = debug;
}

void LocalSdk::Init(const std::string& appId, const std::string& appKey, InitCallback done) {
  SdkCore& core = impl_->core;
  Lock lock(core.thread.mutex());
  const std::string problem = InitProblem(core, appId, appKey);
  // With ads off the configuration's own error line has said why.
  if (!problem.empty() && core.adsOn) engine::Log::Error("mediation: Init failed: " + problem);
  // Counted before the lock is released, so a load asked before the handshake runs waits for it in
  // MayLoad instead of failing.
  ++core.initsUnderWay;
  // The handshake completes on the SDK thread; the callback goes to the main thread.
  core.thread.At(core.thread.now(), [&core, problem, appId, done = std::move(done)] {
    // The counter and the result must be in place before CompleteInit, whose loads check both.
    // With two Inits queued, the first leaves the counter at 1 and starts nothing; the second
    // starts the loads, and its result is the one that stands.
    --core.initsUnderWay;
    core.initProblem = problem;
    core.initialised = problem.empty();
    if (core.initialised) {
      core.Debug("initialised app " + appId + " on channel \"" + core.channel + "\"");
    }
    if (core.initsUnderWay == 0) CompleteInit(core);
    if (done) engine::MainThread::Post([done, problem] { done({problem.empty(), problem}); });
  });
}

void LocalSdk::SetConsent(Consent consent) {
  SdkCore& core = impl_->core;
  Lock lock(core.thread.mutex());
  if (consent == core.consent) return;
  // Personalised() is read before the consent changes, and ConsentWithdrawn runs after it: the
  // loads it starts ask Personalised() again and must see the new value.
  const bool withdrawn = core.Personalised() && consent != Consent::Granted;
  core.consent = consent;
  SaveConsent(consent);
  core.Debug(std::string("consent ") + ConsentName(consent));
  if (withdrawn) ConsentWithdrawn(core);
}

Consent LocalSdk::consent() {
  Lock lock(impl_->core.thread.mutex());
  return impl_->core.consent;
}

AdEventSource& LocalSdk::onAdRevenue() { return impl_->core.revenueEvents; }

RewardedVideo& LocalSdk::rewardedVideo() { return impl_->rewarded; }
AutoRewardedVideo& LocalSdk::autoRewardedVideo() { return impl_->autoRewarded; }
AutoInterstitial& LocalSdk::autoInterstitial() { return impl_->interstitial; }
Banner& LocalSdk::banner() { return impl_->banner; }
Native& LocalSdk::native() { return impl_->native; }

// Takes no lock: this waits for work on the SDK thread that runs with the lock held, so holding it
// here would block both.
void LocalSdk::AdvanceTo(double realSeconds) { impl_->core.thread.AdvanceTo(realSeconds); }

void LocalSdk::SetViewerMode(ViewerMode mode) {
  Lock lock(impl_->core.thread.mutex());
  impl_->core.viewer = mode;
}

void LocalSdk::SetScreenSize(int width, int height) {
  Lock lock(impl_->core.thread.mutex());
  impl_->core.screenWidth = width;
  impl_->core.screenHeight = height;
}

void LocalSdk::CloseShowing() {
  Lock lock(impl_->core.thread.mutex());
  CloseVideo(impl_->core);
}

void LocalSdk::ClickShowing() {
  Lock lock(impl_->core.thread.mutex());
  ClickVideo(impl_->core);
}

void LocalSdk::SetFill(bool fill) {
  Lock lock(impl_->core.thread.mutex());
  impl_->core.fill = fill;
}

void LocalSdk::SetPlayFail(bool playFail) {
  Lock lock(impl_->core.thread.mutex());
  impl_->core.playFail = playFail;
}

bool LocalSdk::Press(int x, int y) {
  SdkCore& core = impl_->core;
  Lock lock(core.thread.mutex());
  if (core.video) return true;
  // At most one ad takes a press; native ads are asked before banners.
  return PressNative(core, x, y) || PressBanner(core, x, y);
}

bool LocalSdk::CoversScreen() const {
  Lock lock(impl_->core.thread.mutex());
  return impl_->core.video.has_value();
}

void LocalSdk::ReadOverlay(AdOverlay& out) const {
  const SdkCore& core = impl_->core;
  Lock lock(impl_->core.thread.mutex());
  // Without a video, out.video keeps its old values, so read it only when hasVideo is set.
  out.hasVideo = core.video.has_value();
  if (core.video) {
    const double now = core.thread.now();
    out.video.format = core.video->slot->format;
    out.video.placementId = core.video->slot->placementId;
    out.video.sourceName = core.video->sourceName;
    out.video.secondsTotal = core.video->endsAt - core.video->startedAt;
    // With startedAt 10 and endsAt 40, a clock at 25 gives 30 in total, 15 left and 15 shown; at
    // 42 the time left stays 0 while the time shown goes on to 32.
    out.video.secondsLeft = std::max(0.0, core.video->endsAt - now);
    out.video.secondsShown = now - core.video->startedAt;
    out.video.test = core.video->info.isTest;
  }
  std::size_t banners = 0;
  for (const auto& [key, slot] : core.slots) {
    if (slot.format != AdFormat::Banner || !BannerVisible(slot)) continue;
    // Entries from the last call are overwritten in place, and the list grows only when it is too
    // short; the resize below drops the rest. Every field must therefore be set here, or an old
    // value would remain.
    if (out.banners.size() <= banners) out.banners.emplace_back();
    ShownBanner& shown = out.banners[banners++];
    shown.placementId = slot.placementId;
    shown.sourceName = slot.cached->sourceName;
    shown.rect = slot.rect;
    shown.closeButton = BannerCloseButton(slot.rect);
    shown.test = slot.cached->info.isTest;
  }
  out.banners.resize(banners);
  // Kept in the order of core.natives, oldest first, which PressNative takes as bottom to top.
  out.natives.resize(core.natives.size());
  for (std::size_t i = 0; i < core.natives.size(); ++i) {
    const NativeShow& show = core.natives[i];
    out.natives[i].placementId = show.slot->placementId;
    out.natives[i].sourceName = show.sourceName;
    out.natives[i].layout = show.layout;
    out.natives[i].dislikeButton = NativeDislikeButton(show.layout);
    out.natives[i].test = show.info.isTest;
  }
}

nlohmann::json LocalSdk::StateJson() const {
  Lock lock(impl_->core.thread.mutex());
  return StateOf(impl_->core);
}

}  // namespace mediation
