#pragma once
#include <string>

#include "engine/core/math.h"

namespace engine {

// A named picture. The backend resolves the name to pixels; an empty name is no sprite.
struct Sprite {
  std::string name;
  Vector2 pixelSize{};        // pixels
  float pixelsPerUnit = 100;  // world size = pixelSize / pixelsPerUnit

  bool empty() const { return name.empty(); }
  Vector2 worldSize() const { return {pixelSize.x / pixelsPerUnit, pixelSize.y / pixelsPerUnit}; }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
