#pragma once
#include <string>

#include "mediation/sdk_core.h"

/// Native ads: rendered into a view whose layout places their parts. A rendered ad plays its
/// main image's short video (start, progress at each quarter, end). Every function takes the
/// state lock held.
namespace mediation {

/// Nothing cached or no view: nothing is rendered (a debug line says so).
void RenderNative(SdkCore& core, const std::string& placementId, const NativeViewRef& view);
void CleanNativeView(SdkCore& core, const std::string& placementId, const NativeViewRef& view);

/// The dislike button of a rendered ad in screen pixels, clipped to its parent band.
AdRect NativeDislikeButton(const NativeLayout& layout);
/// A press at a screen pixel: true when a rendered ad's band is under it. The dislike button
/// raises the close event (the ad stays until its view is cleaned); the rest is a click.
bool PressNative(SdkCore& core, int x, int y);

}  // namespace mediation
