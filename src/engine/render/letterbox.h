#pragma once
#include "engine/render/rect.h"

namespace engine {

// The 540 x 960 reference screen fitted into the window with its aspect kept: one uniform scale,
// centred, with bars on the two sides that are too long. UI and world views both use it, so they
// line up on any window.
class Letterbox {
 public:
  static constexpr float kReferenceWidth = 540;
  static constexpr float kReferenceHeight = 960;

  static float Scale();  // screen pixels per reference pixel; 0 for an empty window
  static Rect Area();    // the fitted area in screen pixels, origin top left
};

}  // namespace engine
