/*
 * Keeps the rendered native ads in core.natives, in the order they were rendered. RenderNative
 * moves a cached ad from its slot into that list, raises its events and starts its video;
 * CleanNativeView removes it, and PressNative finds the ad under a press. The video's timers know
 * a show by its token, so removal alone ends its remaining events.
 */
#include "mediation/natives.h"

#include <algorithm>

#include "mediation/impressions.h"
#include "mediation/loads.h"

namespace mediation {
namespace {

AdRect RectOf(const NativeElement& e) { return {e.x, e.y, e.width, e.height, e.pixels}; }

AdRect Clip(const AdRect& rect, const AdRect& bounds) {
  const int left = std::max(rect.x, bounds.x), top = std::max(rect.y, bounds.y);
  const int right = std::min(rect.x + rect.width, bounds.x + bounds.width);
  const int bottom = std::min(rect.y + rect.height, bounds.y + bounds.height);
  // Rectangles that do not meet give a size of 0, not a negative one.
  return {left, top, std::max(0, right - left), std::max(0, bottom - top), rect.pixels};
}

NativeShow* ShowOf(SdkCore& core, std::uint64_t token) {
  for (NativeShow& show : core.natives) {
    if (show.token == token) return &show;
  }
  return nullptr;
}

// The main image's video: progress at each quarter, the end after videoSeconds.
void PlayVideo(SdkCore& core, std::uint64_t token) {
  const double now = core.thread.now(), length = core.config.videoSeconds;
  // All four timers are set up front: a videoSeconds of 20 gives progress at 5, 10 and 15 s and
  // the end at 20 s.
  for (int quarter = 1; quarter <= 4; ++quarter) {
    core.thread.At(now + length * quarter / 4, [&core, token, quarter] {
      NativeShow* show = ShowOf(core, token);
      if (!show) return;
      AdEventSource& source =
          quarter < 4 ? core.nativeEvents.onAdVideoProgress : core.nativeEvents.onAdVideoEnd;
      core.Emit(source, AdFormat::Native, EventOf(*show->slot, &show->info));
    });
  }
}

}  // namespace

void RenderNative(SdkCore& core, const std::string& placementId, const NativeViewRef& view) {
  std::string message;
  auto found = core.slots.find({AdFormat::Native, placementId});
  if (!view || !PlacementProblem(core, placementId, message).empty() || found == core.slots.end() ||
      !found->second.cached) {
    core.Debug("render native " + placementId + ": nothing to render");
    return;
  }
  Slot& slot = found->second;
  // Checked before TakeCached, so a capped placement keeps its ad in the cache.
  if (const std::string capped = CapProblem(core, slot); !capped.empty()) {
    slot.lastError = "capped";
    core.Debug("render native " + placementId + ": " + capped);
    return;
  }
  // A view holds one ad at a time; the earlier one goes without a close event.
  std::erase_if(core.natives, [&](const NativeShow& show) { return show.view == view; });
  LoadedAd ad = TakeCached(core, slot);
  const std::uint64_t token = core.NextToken();
  core.natives.push_back({&slot, view, view->layout, ad.sourceName, std::move(ad.info), token});
  const NativeShow& show = core.natives.back();
  core.Emit(core.nativeEvents.onAdImpress, AdFormat::Native, EventOf(slot, &show.info));
  core.Emit(core.nativeEvents.onAdVideoStart, AdFormat::Native, EventOf(slot, &show.info));
  Impression(core, slot, show.info);
  PlayVideo(core, token);
}

void CleanNativeView(SdkCore& core, const std::string& placementId, const NativeViewRef& view) {
  // Both must match: a view that has since been given to another placement keeps its new ad.
  std::erase_if(core.natives, [&](const NativeShow& show) {
    return show.view == view && show.slot->placementId == placementId;
  });
}

AdRect NativeDislikeButton(const NativeLayout& layout) {
  const AdRect parent = RectOf(layout.parent);
  AdRect dislike = RectOf(layout.dislike);
  // The layout places the button relative to the parent. With a parent at (0, 700) of 540 x 200, a
  // 60 x 30 button at (500, 10) lands at (500, 710) and is clipped to a width of 40.
  dislike.x += parent.x;
  dislike.y += parent.y;
  return Clip(dislike, parent);
}

bool PressNative(SdkCore& core, int x, int y) {
  // The last rendered is drawn on top, so it takes the press first.
  for (auto show = core.natives.rbegin(); show != core.natives.rend(); ++show) {
    const NativeLayout& layout = show->layout;
    if (!RectOf(layout.parent).Contains(x, y)) continue;
    AdEventSource& source = NativeDislikeButton(layout).Contains(x, y)
                                ? core.nativeEvents.onAdCloseButtonTapped
                                : core.nativeEvents.onAdClick;
    core.Emit(source, AdFormat::Native, EventOf(*show->slot, &show->info));
    return true;
  }
  return false;
}

}  // namespace mediation
