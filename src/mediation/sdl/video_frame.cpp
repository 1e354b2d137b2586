#include "mediation/sdl/video_frame.h"

#include <algorithm>

namespace mediation {

VideoFrame VideoFrameOf(int screenWidth, int screenHeight) {
  // Sizes follow the shorter side, so the frame reads alike on a phone and a
  // wide window.
  const int unit = std::max(1, std::min(screenWidth, screenHeight) / 18);
  const int margin = unit / 2;
  const int close = unit * 3 / 2;
  VideoFrame frame;
  frame.close = {screenWidth - margin - close, margin, close, close};
  frame.seconds = {frame.close.x - margin - unit * 2, margin + (close - unit) / 2, unit * 2, unit};
  frame.badge = {margin, frame.seconds.y, unit * 3, unit};
  return frame;
}

bool Inside(const AdRect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

}  // namespace mediation
