#pragma once
#include <string>

#include "mediation/sdk_core.h"

/// Banners: a strip on screen while shown and loaded, impressed when it appears, refreshed with a
/// new creative every bannerRefreshSeconds. Every function takes the state lock held.
namespace mediation {

/// A show before the banner has loaded takes effect when it loads.
void ShowBanner(SdkCore& core, const std::string& placementId, BannerPosition position);
void ShowBanner(SdkCore& core, const std::string& placementId, const AdRect& rect);
void ShowBannerAgain(SdkCore& core, const std::string& placementId);  // where it was last
void HideBanner(SdkCore& core, const std::string& placementId);
void CleanBanner(SdkCore& core, const std::string& placementId);  // its ad is dropped too
/// A load of the slot filled (called by the loads).
void BannerLoaded(SdkCore& core, Slot& slot);

/// On screen: shown and loaded.
bool BannerVisible(const Slot& slot);
/// The close button of a banner shown in RECT: a square at its top right.
AdRect BannerCloseButton(const AdRect& rect);
/// A press at a screen pixel: true when a visible banner is under it (its close button hides it).
bool PressBanner(SdkCore& core, int x, int y);

}  // namespace mediation
