#pragma once
#include <string>

#include "mediation/sdk_core.h"

/// Full-screen videos: rewarded (on request or kept loaded), interstitial and full-screen. One
/// plays at a time. Every function takes the state lock held.
namespace mediation {

/// Plays the cached ad of the placement; nothing cached, another video on screen or play
/// failure switched on: the format's failure event instead.
void ShowVideo(SdkCore& core, AdFormat format, const std::string& placementId);
/// The viewer closes the video: a rewarded video closed before its end earns nothing.
void CloseVideo(SdkCore& core);
void ClickVideo(SdkCore& core);

}  // namespace mediation
