#include "engine/render/letterbox.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

namespace {

float ScaleIn(float width, float height) {
  return std::max(0.0f, std::min(width / Letterbox::kReferenceWidth,
                                 height / Letterbox::kReferenceHeight));
}

}  // namespace

float Letterbox::Scale() {
  return ScaleIn(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Rect Letterbox::Area() { return AreaIn(Screen::width(), Screen::height()); }

Rect Letterbox::AreaIn(int width, int height) {
  float sw = std::max(0.0f, static_cast<float>(width));
  float sh = std::max(0.0f, static_cast<float>(height));
  float s = ScaleIn(sw, sh);
  // The side that limits the scale fills the window exactly, free of rounding.
  bool widthLimits = sw / kReferenceWidth <= sh / kReferenceHeight;
  float w = widthLimits ? sw : kReferenceWidth * s;
  float h = widthLimits ? kReferenceHeight * s : sh;
  return {(sw - w) / 2, (sh - h) / 2, w, h};
}

}  // namespace engine
