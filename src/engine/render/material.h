#pragma once
#include <string>

#include "engine/core/math.h"

namespace engine {

// How a quad is painted: a named texture, repeated without end, shifted by mainTextureOffset
// (in texture widths and heights), tinted by color.
struct Material {
  std::string texture;
  Vector2 mainTextureOffset{};
  Color color;
};

}  // namespace engine
