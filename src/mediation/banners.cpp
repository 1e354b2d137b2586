/*
 * Runs banners as slots that are visible while both shown and loaded. Whichever of the two comes
 * second makes the banner appear, which counts an impression and starts a chain of timed
 * refreshes, each scheduling the next. A refresh token ties the chain to one appearance: hiding
 * the banner or letting it appear again takes a new token, and callbacks that carry the old one
 * return without effect.
 */
#include "mediation/banners.h"

#include <algorithm>

#include "mediation/impressions.h"
#include "mediation/loads.h"

namespace mediation {
namespace {

// The slot of a banner placement that exists already; nullptr otherwise.
Slot* Existing(SdkCore& core, const std::string& placementId) {
  auto found = core.slots.find({AdFormat::Banner, placementId});
  return found == core.slots.end() ? nullptr : &found->second;
}

// The size asked for at load (the banner-size extra), else the screen's width by 150.
AdSize SizeOf(const SdkCore& core, const Slot& slot) {
  for (const auto& [key, value] : slot.objectExtras) {
    if (key != kBannerSizeKey) continue;
    // An entry of another type, or with a side that is not positive, is passed over and the search
    // goes on.
    if (const AdSize* size = std::get_if<AdSize>(&value);
        size && size->width > 0 && size->height > 0)
      return *size;
  }
  return {core.screenWidth, 150, true};
}

void ScheduleRefresh(SdkCore& core, Slot& slot);

// A new creative, unless the placement is capped: then the shown one stays until the next turn.
void Refresh(SdkCore& core, Slot& slot, std::uint64_t token) {
  // Without the token check, a banner hidden and shown again within one interval would have two
  // refresh chains running.
  if (slot.refreshToken != token || !BannerVisible(slot)) return;
  if (const std::string capped = CapProblem(core, slot); !capped.empty()) {
    core.Debug("refresh of " + slot.placementId + " skipped: " + capped);
    // Nothing was asked, but the chain must go on, or refreshing would stop until the banner next
    // appears.
    ScheduleRefresh(core, slot);
    return;
  }
  const AuctionResult result = AskSources(core, slot);
  const bool personalised = core.Personalised();
  // The callback keeps a reference to the slot, so a slot must stay in place while timers wait;
  // CleanBanner resets its slot and does not remove it.
  core.thread.At(core.thread.now() + result.seconds, [&core, &slot, token, result, personalised] {
    if (slot.refreshToken != token || !BannerVisible(slot)) return;
    if (result.winner < 0) {
      // The creative on screen stays as it is after a failed refresh.
      slot.lastError = "no_fill";
      core.Emit(core.bannerEvents.onAdAutoRefreshFail, AdFormat::Banner,
                FailureOf(slot, "no_fill", "no ad source filled the refresh"));
    } else {
      // Personalised only if that held both when the sources were asked and now, so a change in
      // between turns it off.
      slot.cached = Bought(core, slot, result, personalised && core.Personalised());
      core.Emit(core.bannerEvents.onAdAutoRefresh, AdFormat::Banner,
                EventOf(slot, &slot.cached->info));
      Impression(core, slot, slot.cached->info);
    }
    // The next interval starts once the answer is in: 30 s between refreshes and 0.5 s of asking
    // give a new creative every 30.5 s.
    ScheduleRefresh(core, slot);
  });
}

void ScheduleRefresh(SdkCore& core, Slot& slot) {
  const std::uint64_t token = slot.refreshToken;
  core.thread.At(core.thread.now() + core.config.bannerRefreshSeconds,
                 [&core, &slot, token] { Refresh(core, slot, token); });
}

// The banner has just come on screen, unless its placement is capped: then it is not shown.
void Appear(SdkCore& core, Slot& slot) {
  if (const std::string capped = CapProblem(core, slot); !capped.empty()) {
    // With this cleared a later load does not bring the banner up; it takes another show call.
    slot.shown = false;
    slot.lastError = "capped";
    core.Debug("banner " + slot.placementId + " not shown: " + capped);
    return;
  }
  // Retires a refresh timer left from before, as when a banner already on screen is loaded again.
  slot.refreshToken = core.NextToken();
  core.Emit(core.bannerEvents.onAdImpress, AdFormat::Banner, EventOf(slot, &slot.cached->info));
  Impression(core, slot, slot.cached->info);
  ScheduleRefresh(core, slot);
}

void Place(SdkCore& core, const std::string& placementId, const AdRect& rect) {
  std::string message;
  if (!PlacementProblem(core, placementId, message).empty()) return;
  Slot& slot = core.SlotFor(AdFormat::Banner, placementId);
  // Compared with the state after the change, so moving a visible banner only updates its
  // rectangle and counts no second impression.
  const bool was = BannerVisible(slot);
  slot.rect = rect;
  slot.placed = true;
  slot.shown = true;
  if (!was && BannerVisible(slot)) Appear(core, slot);
}

}  // namespace

void ShowBanner(SdkCore& core, const std::string& placementId, BannerPosition position) {
  Slot* slot = Existing(core, placementId);
  const AdSize size = slot ? SizeOf(core, *slot) : AdSize{core.screenWidth, 150, true};
  // A banner wider than the screen is cut to it, and a narrower one is centred: 320 on a 1920
  // screen starts at x = 800.
  const int width = std::min(size.width, core.screenWidth);
  const int y = position == BannerPosition::Top ? 0 : core.screenHeight - size.height;
  Place(core, placementId, {(core.screenWidth - width) / 2, y, width, size.height, true});
}

void ShowBanner(SdkCore& core, const std::string& placementId, const AdRect& rect) {
  Place(core, placementId, rect);
}

void ShowBannerAgain(SdkCore& core, const std::string& placementId) {
  Slot* slot = Existing(core, placementId);
  // A slot never placed, or cleaned since, has no position to return to, and the call does
  // nothing.
  if (slot && slot->placed) Place(core, placementId, slot->rect);
}

void HideBanner(SdkCore& core, const std::string& placementId) {
  if (Slot* slot = Existing(core, placementId)) {
    slot->shown = false;
    // Stops both the waiting refresh timer and a refresh whose sources are still answering.
    slot->refreshToken = core.NextToken();
  }
}

void CleanBanner(SdkCore& core, const std::string& placementId) {
  if (Slot* slot = Existing(core, placementId)) {
    HideBanner(core, placementId);
    slot->placed = false;
    slot->cached.reset();
    slot->loadToken = core.NextToken();  // a load under way no longer counts
    slot->loading = false;
  }
}

void BannerLoaded(SdkCore& core, Slot& slot) {
  if (slot.shown) Appear(core, slot);
}

bool BannerVisible(const Slot& slot) { return slot.shown && slot.cached.has_value(); }

AdRect BannerCloseButton(const AdRect& rect) {
  // A third of the shorter side, but at least 1: a 320 by 50 banner gets a 16 by 16 button whose
  // left edge is at x + 304.
  const int side = std::max(1, std::min(rect.width, rect.height) / 3);
  return {rect.x + rect.width - side, rect.y, side, side, rect.pixels};
}

bool PressBanner(SdkCore& core, int x, int y) {
  // The first visible banner under the point takes the press. The close button lies inside the
  // banner, so it is tested before the press counts as a click.
  for (auto& [key, slot] : core.slots) {
    if (slot.format != AdFormat::Banner || !BannerVisible(slot) || !slot.rect.Contains(x, y))
      continue;
    if (BannerCloseButton(slot.rect).Contains(x, y)) {
      core.Emit(core.bannerEvents.onAdCloseButtonTapped, AdFormat::Banner,
                EventOf(slot, &slot.cached->info));
      HideBanner(core, slot.placementId);
    } else {
      core.Emit(core.bannerEvents.onAdClick, AdFormat::Banner, EventOf(slot, &slot.cached->info));
    }
    return true;
  }
  return false;
}

}  // namespace mediation
