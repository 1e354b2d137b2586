#pragma once
#include "engine/render/rect.h"
#include "mediation/ad_types.h"

// Where an ad of the main scene's screens goes, in window pixels, so that it covers none of the
// game's controls: in the bar left of the playfield when that bar is at least kMinBarWidth wide,
// else across the bottom of the window, below FREETOP (the lowest control and the room kept for
// the countdown above the ad). DESIRED pixels tall at most; an empty rect when less than
// MINHEIGHT is left.
struct AdRegion {
  static constexpr int kMinBarWidth = 320;  // the narrowest banner

  static mediation::AdRect Place(int windowWidth, int windowHeight, const engine::Rect& viewport,
                                 float freeTop, int desired, int minHeight);
};
