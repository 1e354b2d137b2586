/*
 * Turns each facility call into work on the shared core: take the state mutex, add the facility's
 * AdFormat, and hand over to the functions for loads, banners, natives or videos, which expect the
 * lock held. The mutex is not recursive, so a call must lock exactly once: either in the member
 * function or in the helper it calls, not in both. Queries look slots up without creating them,
 * while setting extras and loading go through SlotFor.
 */
#include "mediation/local_facilities.h"

#include "mediation/banners.h"
#include "mediation/loads.h"
#include "mediation/natives.h"
#include "mediation/status.h"
#include "mediation/videos.h"

namespace mediation {
namespace {

using Lock = std::lock_guard<std::mutex>;

// Does not create a slot, so asking about an unknown id leaves the state as it was.
const Slot* Find(const SdkCore& core, AdFormat format, const std::string& placementId) {
  auto found = core.slots.find({format, placementId});
  return found == core.slots.end() ? nullptr : &found->second;
}

bool Ready(SdkCore& core, AdFormat format, const std::string& placementId) {
  Lock lock(core.thread.mutex());
  const Slot* slot = Find(core, format, placementId);
  // An unknown or malformed id reads as not ready, without an event.
  return slot && slot->cached;
}

std::string Status(SdkCore& core, AdFormat format, const std::string& placementId) {
  Lock lock(core.thread.mutex());
  return StatusText(Find(core, format, placementId));
}

void SetExtras(SdkCore& core, AdFormat format, const std::string& placementId,
               const Extras& extras) {
  Lock lock(core.thread.mutex());
  std::string message;
  // A refused id is ignored here without an event, unlike in a load. The extras replace the
  // earlier ones whole and start no load; they wait in the slot, even when set before the
  // placement is added.
  if (PlacementProblem(core, placementId, message).empty()) {
    core.SlotFor(format, placementId).extras = extras;
  }
}

void KeepAllLoaded(SdkCore& core, AdFormat format, const std::vector<std::string>& ids) {
  Lock lock(core.thread.mutex());
  // The lock is held for the whole list. A refused id raises its failure event and the rest go on;
  // an id listed twice finds its load under way and starts no second one.
  for (const std::string& id : ids) {
    if (Slot* slot = SlotToLoad(core, format, id)) KeepLoaded(core, *slot);
  }
}

void Show(SdkCore& core, AdFormat format, const std::string& placementId) {
  Lock lock(core.thread.mutex());
  ShowVideo(core, format, placementId);
}

}  // namespace

bool LocalRewardedVideo::IsReady(const std::string& id) {
  return Ready(core_, AdFormat::Rewarded, id);
}

void LocalRewardedVideo::Load(const std::string& id, const Extras& extras) {
  Lock lock(core_.thread.mutex());
  LoadAsked(core_, AdFormat::Rewarded, id, extras);
}

void LocalRewardedVideo::Show(const std::string& id) {
  // Qualified because the plain name would find this member function instead of the helper above,
  // which takes the lock.
  mediation::Show(core_, AdFormat::Rewarded, id);
}

std::string LocalRewardedVideo::CheckStatus(const std::string& id) {
  return Status(core_, AdFormat::Rewarded, id);
}

bool LocalAutoRewardedVideo::IsReady(const std::string& id) {
  return Ready(core_, AdFormat::AutoRewarded, id);
}

void LocalAutoRewardedVideo::SetLocalExtras(const std::string& id, const Extras& extras) {
  SetExtras(core_, AdFormat::AutoRewarded, id, extras);
}

// Placements accumulate: a second call adds to the ones kept loaded and takes none away.
void LocalAutoRewardedVideo::AddPlacements(const std::vector<std::string>& ids) {
  KeepAllLoaded(core_, AdFormat::AutoRewarded, ids);
}

void LocalAutoRewardedVideo::Show(const std::string& id) {
  mediation::Show(core_, AdFormat::AutoRewarded, id);
}

std::string LocalAutoRewardedVideo::CheckStatus(const std::string& id) {
  return Status(core_, AdFormat::AutoRewarded, id);
}

bool LocalAutoInterstitial::IsReady(const std::string& id) {
  return Ready(core_, AdFormat::Interstitial, id);
}

void LocalAutoInterstitial::SetLocalExtras(const std::string& id, const Extras& extras) {
  SetExtras(core_, AdFormat::Interstitial, id, extras);
}

void LocalAutoInterstitial::AddPlacements(const std::vector<std::string>& ids) {
  KeepAllLoaded(core_, AdFormat::Interstitial, ids);
}

void LocalAutoInterstitial::Show(const std::string& id) {
  mediation::Show(core_, AdFormat::Interstitial, id);
}

void LocalBanner::Load(const std::string& id, const ObjectExtras& extras) {
  Lock lock(core_.thread.mutex());
  // The extras stored here also carry the size that a later show by position reads, so a size
  // given after that show does not move the banner.
  LoadAsked(core_, AdFormat::Banner, id, extras);
}

void LocalBanner::Show(const std::string& id, BannerPosition position) {
  Lock lock(core_.thread.mutex());
  ShowBanner(core_, id, position);
}

void LocalBanner::Show(const std::string& id, const AdRect& rect) {
  Lock lock(core_.thread.mutex());
  ShowBanner(core_, id, rect);
}

void LocalBanner::ShowAgain(const std::string& id) {
  Lock lock(core_.thread.mutex());
  ShowBannerAgain(core_, id);
}

void LocalBanner::Hide(const std::string& id) {
  Lock lock(core_.thread.mutex());
  // The ad stays cached, so ShowAgain can bring the banner back at its last place.
  HideBanner(core_, id);
}

void LocalBanner::Clean(const std::string& id) {
  Lock lock(core_.thread.mutex());
  // Drops the ad and the remembered place as well, so ShowAgain does nothing until a new Show.
  CleanBanner(core_, id);
}

bool LocalNative::IsReady(const std::string& id) { return Ready(core_, AdFormat::Native, id); }

void LocalNative::Load(const std::string& id, const ObjectExtras& extras) {
  Lock lock(core_.thread.mutex());
  LoadAsked(core_, AdFormat::Native, id, extras);
}

void LocalNative::Render(const std::string& id, const NativeViewRef& view) {
  // Held through the whole render, so timed jobs that take the same mutex cannot change the slot
  // midway.
  Lock lock(core_.thread.mutex());
  RenderNative(core_, id, view);
}

void LocalNative::CleanView(const std::string& id, const NativeViewRef& view) {
  Lock lock(core_.thread.mutex());
  CleanNativeView(core_, id, view);
}

}  // namespace mediation
