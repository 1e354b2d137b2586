/*
 * Carries a full-screen video from the show request to its close through one shared record,
 * core.video. A request that passes the checks fills the record and sets a timer for its end; the
 * end marks the record and pays the reward, and the close empties it for the next video. Timers
 * cannot be taken back here, so each carries the token of its video and does nothing once another
 * video, or none, is in the record.
 */
#include "mediation/videos.h"

#include "mediation/impressions.h"
#include "mediation/loads.h"

namespace mediation {
namespace {

bool IsRewarded(AdFormat format) {
  return format == AdFormat::Rewarded || format == AdFormat::AutoRewarded;
}

RewardedEvents& RewardedOf(SdkCore& core, AdFormat format) {
  return format == AdFormat::Rewarded ? core.rewardedEvents : core.autoRewardedEvents;
}

AdEvent VideoEvent(const Video& video) { return EventOf(*video.slot, &video.info); }

// PLAYING: the ad was there but cannot play; otherwise there was nothing to show.
void FailShow(SdkCore& core, const Slot& slot, bool playing, const std::string& code,
              const std::string& message) {
  core.Debug("show " + slot.placementId + " failed: " + code + " " + message);
  AdEvent event = FailureOf(slot, code, message);
  // Rewarded formats have a single failure event for both cases; only the interstitial events tell
  // a failed playback from a failed show.
  if (IsRewarded(slot.format)) {
    core.Emit(RewardedOf(core, slot.format).onAdVideoFail, slot.format, std::move(event));
  } else if (playing) {
    core.Emit(core.interstitialEvents.onAdVideoFail, slot.format, std::move(event));
  } else {
    core.Emit(core.interstitialEvents.onAdShowFail, slot.format, std::move(event));
  }
}

// Timer callback for the natural end. If video A is closed early and B starts, A's timer still
// fires, finds B's token and returns, so B is neither ended nor rewarded ahead of time.
void EndVideo(SdkCore& core, std::uint64_t token) {
  if (!core.video || core.video->token != token) return;
  Video& video = *core.video;
  // CloseVideo reads this flag to say whether the viewer earned the reward, so it is set before
  // any close can follow.
  video.ended = true;
  const AdFormat format = video.slot->format;
  if (IsRewarded(format)) {
    RewardedEvents& events = RewardedOf(core, format);
    core.Emit(events.onAdVideoEnd, format, VideoEvent(video));
    AdEvent reward = VideoEvent(video);
    reward.rewarded = true;
    core.Emit(events.onReward, format, std::move(reward));
  } else {
    core.Emit(core.interstitialEvents.onAdVideoEnd, format, VideoEvent(video));
  }
  // Last step, because the close resets core.video, which the reference above points into.
  if (core.viewer == ViewerMode::Watch) CloseVideo(core);
}

// Expects a cached ad in the slot and no video in core.video; ShowVideo has checked both.
void StartVideo(SdkCore& core, Slot& slot) {
  LoadedAd ad = TakeCached(core, slot);
  const double now = core.thread.now();
  const std::uint64_t token = core.NextToken();
  // The record keeps a pointer to the slot, so the slot must stay in place until the video is
  // closed.
  core.video = Video{&slot, ad.sourceName, std::move(ad.info), now, now + core.config.videoSeconds,
                     false, token};
  core.Debug("show " + slot.placementId + " from " + core.video->sourceName);
  if (IsRewarded(slot.format)) {
    core.Emit(RewardedOf(core, slot.format).onAdVideoStart, slot.format, VideoEvent(*core.video));
  } else {
    core.Emit(core.interstitialEvents.onShow, slot.format, VideoEvent(*core.video));
    core.Emit(core.interstitialEvents.onAdVideoStart, slot.format, VideoEvent(*core.video));
  }
  Impression(core, slot, core.video->info);
  core.thread.At(core.video->endsAt, [&core, token] { EndVideo(core, token); });
  // This viewer leaves after one second. If the video lasts longer, ended is still false and a
  // rewarded close reports no reward.
  if (core.viewer == ViewerMode::Skip) {
    core.thread.At(now + 1, [&core, token] {
      if (core.video && core.video->token == token) CloseVideo(core);
    });
  }
}

}  // namespace

void ShowVideo(SdkCore& core, AdFormat format, const std::string& placementId) {
  // Stands in for a real slot in the failure event, so a rejected placement id is reported without
  // SlotFor being called for it.
  Slot bare;
  bare.format = format;
  bare.placementId = placementId;
  std::string message;
  if (const std::string code = PlacementProblem(core, placementId, message); !code.empty()) {
    FailShow(core, bare, false, code, message);
    return;
  }
  Slot& slot = core.SlotFor(format, placementId);
  // The first obstacle found is the one reported: a capped slot says "capped" even when it also
  // has no ad. Each branch stores its code in lastError, which the state dump shows.
  if (const std::string capped = CapProblem(core, slot); !capped.empty()) {
    slot.lastError = "capped";
    FailShow(core, slot, false, "capped", capped);
  } else if (!slot.cached) {
    slot.lastError = "not_ready";
    FailShow(core, slot, false, "not_ready", "no ad is cached for placement " + placementId);
  } else if (core.video) {
    slot.lastError = "already_showing";
    FailShow(core, slot, false, "already_showing", "another video is on screen");
  } else if (core.playFail) {
    slot.lastError = "play_failed";
    FailShow(core, slot, true, "play_failed", "the video could not be played");
  } else {
    StartVideo(core, slot);
  }
}

void CloseVideo(SdkCore& core) {
  if (!core.video) return;
  // The record is moved out and cleared before the close event is emitted, so by then core.video
  // is already free for another show.
  Video video = std::move(*core.video);
  core.video.reset();
  const AdFormat format = video.slot->format;
  if (IsRewarded(format)) {
    AdEvent close = VideoEvent(video);
    close.rewarded = video.ended;
    core.Emit(RewardedOf(core, format).onAdVideoClose, format, std::move(close));
  } else {
    core.Emit(core.interstitialEvents.onAdClose, format, VideoEvent(video));
  }
}

void ClickVideo(SdkCore& core) {
  if (!core.video) return;
  const AdFormat format = core.video->slot->format;
  AdEventSource& click =
      IsRewarded(format) ? RewardedOf(core, format).onAdClick : core.interstitialEvents.onAdClick;
  core.Emit(click, format, VideoEvent(*core.video));
}

}  // namespace mediation
