#include "engine/render/letterbox.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

float Letterbox::Scale() {
  float sx = static_cast<float>(Screen::width()) / kReferenceWidth;
  float sy = static_cast<float>(Screen::height()) / kReferenceHeight;
  return std::max(0.0f, std::min(sx, sy));
}

Rect Letterbox::Area() {
  float sw = std::max(0.0f, static_cast<float>(Screen::width()));
  float sh = std::max(0.0f, static_cast<float>(Screen::height()));
  float s = Scale();
  // The side that limits the scale fills the window exactly, free of rounding.
  bool widthLimits = sw / kReferenceWidth <= sh / kReferenceHeight;
  float w = widthLimits ? sw : kReferenceWidth * s;
  float h = widthLimits ? kReferenceHeight * s : sh;
  return {(sw - w) / 2, (sh - h) / 2, w, h};
}

}  // namespace engine
