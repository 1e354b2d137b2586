/*
 * Anchors the ad to the window's bottom edge and gives up when the height left is under the
 * minimum.
 */
#include "game/ad_region.h"

#include <algorithm>
#include <cmath>

mediation::AdRect AdRegion::Place(int windowWidth, int windowHeight, const engine::Rect& viewport,
                                  float freeTop, int desired, int minHeight) {
  const int bar = static_cast<int>(std::floor(viewport.x));
  if (bar >= kMinBarWidth) {
    const int height = std::min(desired, windowHeight);
    if (height < minHeight) return {};
    return {0, windowHeight - height, bar, height, true};
  }
  // Rounded up to stay below freeTop: 800.2 in a 960 pixel window leaves 159.
  const int top = static_cast<int>(std::ceil(freeTop));
  const int height = std::min(desired, windowHeight - top);
  if (height < minHeight) return {};
  return {0, windowHeight - height, windowWidth, height, true};
}
