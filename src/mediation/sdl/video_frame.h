#pragma once
#include "mediation/ad_types.h"

namespace mediation {

// Where the parts of a full-screen video go on a WIDTH x HEIGHT screen (pixels,
// origin top left): the "Ad 广告" badge at the top left, the seconds left and
// the close button at the top right. Drawing and the close button's press both
// go by it.
struct VideoFrame {
  AdRect badge;
  AdRect seconds;
  AdRect close;
};

VideoFrame VideoFrameOf(int screenWidth, int screenHeight);
bool Inside(const AdRect& rect, int x, int y);

}  // namespace mediation
