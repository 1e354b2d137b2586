/*
 * Computes the axis-aligned world box that encloses a sprite after scaling and rotation.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/transform.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  Vector3 scale = transform().lossyScale();
  float w = sprite.worldSize().x * std::abs(scale.x);
  float h = sprite.worldSize().y * std::abs(scale.y);
  float r = transform().rotation() * kDegToRad;
  float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
  // A sprite 4 wide and 2 high, turned 90 degrees, gives a box 2 wide and 4 high.
  return {transform().position(), {w * c + h * s, w * s + h * c, 0}};
}

}  // namespace engine
