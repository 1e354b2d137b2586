#pragma once
#include "engine/core/math.h"

namespace engine {

// An axis-aligned rectangle: x, y is its lower corner in the rectangle's own coordinates (the top
// left for screen rectangles, whose y grows downwards).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // Left and top edges inside, right and bottom edges outside.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
