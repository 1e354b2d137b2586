#pragma once
#include <SDL.h>

// The colours of our own ads on the desktop screen. Tests look for them in screenshots.
namespace mediation::palette {

inline constexpr SDL_Color kVideoBackdrop{22, 28, 58, 255};  // behind a video's creative
inline constexpr SDL_Color kBadge{255, 196, 0, 255};         // the "Ad 广告" badge
inline constexpr SDL_Color kBadgeText{30, 30, 30, 255};
inline constexpr SDL_Color kTestMark{200, 0, 160, 255};      // the "Test ad" mark
inline constexpr SDL_Color kPill{0, 0, 0, 160};             // under the seconds left
inline constexpr SDL_Color kCloseButton{235, 64, 52, 255};  // the close disc of a video
inline constexpr SDL_Color kMark{255, 255, 255, 255};       // crosses and light texts
inline constexpr SDL_Color kBannerBand{38, 120, 214, 255};  // a banner's strip
inline constexpr SDL_Color kBannerEdge{18, 62, 120, 255};
inline constexpr SDL_Color kCreativeA{255, 122, 89, 255};  // the drawn creatives' shapes
inline constexpr SDL_Color kCreativeB{92, 214, 160, 255};
inline constexpr SDL_Color kCreativeC{250, 226, 92, 255};
inline constexpr SDL_Color kNativeBand{255, 255, 255, 255};  // a native ad without its colour
inline constexpr SDL_Color kNativeText{0, 0, 0, 255};

}  // namespace mediation::palette
