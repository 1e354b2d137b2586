#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {

// A textured quad of a given world size, centred on its object and scaled with it; the material
// is this renderer's own, so changing it changes only this quad.
class QuadRenderer : public Cloneable<QuadRenderer> {
 public:
  static constexpr Drawn kDrawnAs = Drawn::Quad;
  Vector2 size{1, 1};  // world units before the object's scale
  Material material;
  int sortingOrder = 0;
};

}  // namespace engine
