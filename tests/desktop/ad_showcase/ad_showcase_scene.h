#pragma once

// Registers "AdShowcase", a scene for tests of the visible ads: it initialises the run's ad SDK
// from its configuration (debug logging with --debug), loads the default rewarded video, the
// banner and the native ad, and shows each once it is loaded: the video at once, the banner in
// kBannerRect, the native ad in kNativeLayout's band. A closed video is loaded again; a
// disliked native ad leaves its band. Every
// event is logged as "ad showcase: FACILITY EVENT: RECORD" and its name shown on the label
// "AdStatus". The label "Taps" counts the presses of the primary pointer that reach the scene.
void RegisterAdShowcaseScene();

namespace ad_showcase {

inline constexpr int kBannerRect[4] = {20, 820, 500, 80};  // x, y, width, height
inline constexpr int kNativeBand[4] = {20, 500, 500, 220};

}  // namespace ad_showcase
