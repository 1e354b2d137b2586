/*
 * Runs the life of a slot's ad from request to expiry on the clock of core.thread. StartLoad draws
 * the auction at once and schedules its answer; FinishLoad then caches the ad and announces it, or
 * Fail announces the error and may schedule a retry that comes back to StartLoad. Timers are not
 * cancelled here: each carries the load token or ad id it was set for and does nothing when the
 * slot has moved on. They also hold references to the slot, so a slot must keep its address while
 * timers are pending.
 */
#include "mediation/loads.h"

#include <algorithm>

#include "engine/core/decimal_text.h"
#include "mediation/ad_info_record.h"
#include "mediation/banners.h"

namespace mediation {
namespace {

struct LoadEvents {
  AdEventSource& load;
  AdEventSource& fail;
};

LoadEvents LoadEventsOf(SdkCore& core, AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return {core.rewardedEvents.onAdLoad, core.rewardedEvents.onAdLoadFail};
    case AdFormat::AutoRewarded:
      return {core.autoRewardedEvents.onAdLoad, core.autoRewardedEvents.onAdLoadFail};
    case AdFormat::Interstitial:
      return {core.interstitialEvents.onAdLoad, core.interstitialEvents.onAdLoadFail};
    case AdFormat::Banner:
      return {core.bannerEvents.onAdLoad, core.bannerEvents.onAdLoadFail};
    case AdFormat::Native:
      break;
  }
  return {core.nativeEvents.onAdLoad, core.nativeEvents.onAdLoadFail};
}

// Uniform in [0, 1).
double Draw(SdkCore& core) { return static_cast<double>(core.random() >> 11) * 0x1.0p-53; }

// The wait doubles with each failure in a row up to the ceiling: with a retryDelay of 5 and a
// ceiling of 30 it is 5, 10, 20, 30, 30. A slot delay of zero means the series starts afresh;
// FinishLoad and TakeCached set it.
void ScheduleRetry(SdkCore& core, Slot& slot) {
  const AdConfig& config = core.config;
  slot.retryDelay = slot.retryDelay == 0 ? config.retryDelay
                                         : std::min(slot.retryDelay * 2, config.retryDelayCeiling);
  core.Debug("retry " + slot.placementId + " in " + std::to_string(slot.retryDelay) + " s");
  const std::uint64_t token = slot.loadToken;
  core.thread.At(core.thread.now() + slot.retryDelay, [&core, &slot, token] {
    // A load started since then has a new token, so this retry gives way to it; a banner whose
    // earlier creative is still cached is not retried either.
    if (slot.loadToken == token && !slot.loading && !slot.cached) StartLoad(core, slot);
  });
}

// RETRY: the failure may pass by itself (no fill), so a kept-loaded slot tries again later, and
// so does a banner, which would otherwise leave its place bare for good.
void Fail(SdkCore& core, Slot& slot, const std::string& code, const std::string& message,
          bool retry) {
  slot.lastError = code;
  core.Debug("load " + slot.placementId + " failed: " + code + " " + message);
  core.Emit(LoadEventsOf(core, slot.format).fail, slot.format, FailureOf(slot, code, message));
  if (retry && (slot.autoLoad || slot.format == AdFormat::Banner)) ScheduleRetry(core, slot);
}

void Expire(SdkCore& core, Slot& slot, std::uint64_t adId) {
  // The ad this timer was set for may have been shown and replaced; without the id check the timer
  // would drop its younger successor.
  if (!slot.cached || slot.cached->id != adId) return;
  if (slot.format == AdFormat::Banner && slot.shown) return;  // on screen; refreshes renew it
  core.Debug("cached ad of " + slot.placementId + " expired");
  slot.cached.reset();
  // A hidden banner fetches a fresh creative, or showing it again would show nothing for good.
  if (slot.autoLoad || slot.format == AdFormat::Banner) StartLoad(core, slot);
}

void FinishLoad(SdkCore& core, Slot& slot, std::uint64_t token, const AuctionResult& result) {
  if (slot.loadToken != token || !slot.loading) {
    core.Debug("load " + slot.placementId + ": a late or dropped answer is ignored");
    return;
  }
  slot.loading = false;
  if (result.winner < 0) {
    Fail(core, slot, "no_fill", "no ad source filled (" + std::to_string(result.asked) + " asked)",
         true);
    return;
  }
  // Whether the ad counts as personalised depends on what the request was, not on what the consent
  // is by now.
  slot.cached = Bought(core, slot, result, slot.personalisedLoad);
  const std::uint64_t adId = slot.cached->id;
  slot.retryDelay = 0;
  core.Debug("load " + slot.placementId + " filled by " + slot.cached->sourceName);
  core.thread.At(core.thread.now() + core.config.cacheSeconds,
                 [&core, &slot, adId] { Expire(core, slot, adId); });
  core.Emit(LoadEventsOf(core, slot.format).load, slot.format, EventOf(slot, &slot.cached->info));
  if (slot.format == AdFormat::Banner) BannerLoaded(core, slot);
}

// The sources have not all answered within loadTimeoutSeconds: the load fails, and the answer
// that comes later is dropped.
void TimeOut(SdkCore& core, Slot& slot, std::uint64_t token) {
  if (slot.loadToken != token || !slot.loading) return;
  slot.loading = false;
  // The new token must be taken before Fail: ScheduleRetry remembers the current one, and a change
  // after it would cancel the retry.
  slot.loadToken = core.NextToken();
  Fail(core, slot, "timeout",
       "the ad sources did not answer within " +
           engine::ShortestDecimal(core.config.loadTimeoutSeconds) + " s",
       true);
}

// False after raising the failure when the slot cannot load now.
bool MayLoad(SdkCore& core, Slot& slot) {
  // An Init under way is checked before initialised, so a load asked in between waits instead of
  // failing as not initialised.
  if (core.initsUnderWay > 0) {
    slot.waitingInit = true;  // CompleteInit starts it or fails it
    return false;
  }
  if (!core.initialised) {
    const std::string why =
        core.initProblem.empty() ? "Init has not been called" : core.initProblem;
    // No retry here or for an unknown placement: waiting alone would cure neither, and
    // CompleteInit starts the kept-loaded slots once an Init completes.
    Fail(core, slot, "not_initialised", "the SDK is not initialised: " + why, false);
    return false;
  }
  // AskSources and Bought look the placement up with at(), which throws for a missing one, so this
  // check must come before them.
  if (!core.config.sources.count(slot.placementId)) {
    Fail(core, slot, "unknown_placement",
         "placement " + slot.placementId + " is not in the ad configuration", false);
    return false;
  }
  return true;
}

template <class Kept>
void LoadKeeping(SdkCore& core, AdFormat format, const std::string& placementId, Kept Slot::*member,
                 const Kept& extras) {
  if (Slot* slot = SlotToLoad(core, format, placementId)) {
    slot->*member = extras;
    StartLoad(core, *slot);
  }
}

}  // namespace

AdEvent EventOf(const Slot& slot, const AdInfo* info) {
  AdEvent event;
  event.placementId = slot.placementId;
  if (info) event.adInfo = *info;
  return event;
}

AdEvent FailureOf(const Slot& slot, const std::string& code, const std::string& message) {
  AdEvent event = EventOf(slot, nullptr);
  event.errorCode = code;
  event.errorMessage = message;
  return event;
}

std::string PlacementProblem(const SdkCore& core, const std::string& placementId,
                             std::string& message) {
  if (!core.adsOn) {
    message = "ads are off: the ad configuration could not be read";
    return "ads_off";
  }
  if (!IsPlacementId(placementId)) {
    message = "a placement id is b followed by 13 lower-case hexadecimal digits";
    return "invalid_placement";
  }
  return {};
}

Slot* SlotToLoad(SdkCore& core, AdFormat format, const std::string& placementId) {
  std::string message;
  const std::string code = PlacementProblem(core, placementId, message);
  if (code.empty()) return &core.SlotFor(format, placementId);
  // A temporary slot carries the id and format into the event, so a refused id leaves no entry in
  // core.slots.
  Slot bare;
  bare.format = format;
  bare.placementId = placementId;
  core.Emit(LoadEventsOf(core, format).fail, format, FailureOf(bare, code, message));
  return nullptr;
}

void LoadAsked(SdkCore& core, AdFormat format, const std::string& placementId,
               const Extras& extras) {
  LoadKeeping(core, format, placementId, &Slot::extras, extras);
}

void LoadAsked(SdkCore& core, AdFormat format, const std::string& placementId,
               const ObjectExtras& extras) {
  LoadKeeping(core, format, placementId, &Slot::objectExtras, extras);
}

void StartLoad(SdkCore& core, Slot& slot) {
  if (!MayLoad(core, slot) || slot.loading) return;
  if (slot.cached && slot.format != AdFormat::Banner) {
    core.Emit(LoadEventsOf(core, slot.format).load, slot.format, EventOf(slot, &slot.cached->info));
    return;
  }
  const AuctionResult result = AskSources(core, slot);
  slot.loading = true;
  slot.personalisedLoad = core.Personalised();
  // An answer, timeout or retry still pending for an older token is void from here on.
  const std::uint64_t token = slot.loadToken = core.NextToken();
  core.Debug("load " + slot.placementId + ": " + std::to_string(result.asked) +
             " ad sources asked (consent " + ConsentName(core.consent) +
             (slot.personalisedLoad ? ", personalised" : ", not personalised") +
             "), answered in " + std::to_string(result.seconds) + " s");
  const double now = core.thread.now();
  core.thread.At(now + result.seconds,
                 [&core, &slot, token, result] { FinishLoad(core, slot, token, result); });
  // A late answer is still delivered, only to be dropped: with a limit of 10 s and an answer at 12
  // s, TimeOut fails the load at 10 and FinishLoad finds another token at 12. An answer at exactly
  // 10 s counts.
  if (result.seconds > core.config.loadTimeoutSeconds) {
    core.thread.At(now + core.config.loadTimeoutSeconds,
                   [&core, &slot, token] { TimeOut(core, slot, token); });
  }
}

LoadedAd Bought(SdkCore& core, const Slot& slot, const AuctionResult& result, bool personalised) {
  // Needs a winner: a negative result.winner would index outside the sources, so FinishLoad turns
  // a request without fill away first.
  const AdSource& source = core.config.sources.at(slot.placementId)[result.winner];
  const std::uint64_t adId = core.NextToken();
  LoadedAd ad{source.name, DescribeAd(source, slot.placementId, adId), adId};
  ad.info.personalised = personalised;
  ad.info.isTest = core.config.testMode;
  return ad;
}

AuctionResult AskSources(SdkCore& core, const Slot& slot) {
  const std::vector<AdSource>& sources = core.config.sources.at(slot.placementId);
  std::vector<SourceAnswer> answers(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    // Both draws are made even when fill is off, so SetFill does not by itself change how many
    // random numbers a request uses up.
    const double fillDraw = Draw(core), latencyDraw = Draw(core);
    answers[i].fills = core.fill && fillDraw < sources[i].fillRate;
    answers[i].latency =
        sources[i].minLatency + latencyDraw * (sources[i].maxLatency - sources[i].minLatency);
  }
  return RunAuction(sources, answers);
}

void KeepLoaded(SdkCore& core, Slot& slot) {
  slot.autoLoad = true;
  if (!slot.cached) StartLoad(core, slot);
}

LoadedAd TakeCached(SdkCore& core, Slot& slot) {
  // Needs a cached ad. The cache must be emptied before StartLoad, which for formats other than
  // banners would otherwise announce the moved-out ad again instead of loading a new one.
  LoadedAd ad = std::move(*slot.cached);
  slot.cached.reset();
  if (slot.autoLoad) {
    slot.retryDelay = 0;
    StartLoad(core, slot);
  }
  return ad;
}

void CompleteInit(SdkCore& core) {
  for (auto& [key, slot] : core.slots) {
    // This also runs after a failed Init: StartLoad then fails these slots with the Init's problem
    // instead of leaving them waiting.
    const bool waiting = slot.waitingInit || (slot.autoLoad && !slot.cached && !slot.loading);
    slot.waitingInit = false;
    if (waiting) StartLoad(core, slot);
  }
}

void ConsentWithdrawn(SdkCore& core) {
  for (auto& [key, slot] : core.slots) {
    // SetConsent has already stored the new consent, so the load started here goes by that and not
    // by the old one.
    if (slot.loading && slot.personalisedLoad) {
      slot.loading = false;
      slot.loadToken = core.NextToken();  // its answer no longer counts
      StartLoad(core, slot);
    } else if (slot.cached && slot.cached->info.personalised && !BannerVisible(slot)) {
      core.Debug("cached personalised ad of " + slot.placementId + " dropped");
      slot.cached.reset();
      if (slot.autoLoad || slot.format == AdFormat::Banner) StartLoad(core, slot);
    }
  }
}

}  // namespace mediation
