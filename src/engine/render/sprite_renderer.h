#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/bounds.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite centred on its object, scaled and rotated with it. Higher sorting orders draw
// later (on top); equal orders draw in creation order.
class SpriteRenderer : public Cloneable<SpriteRenderer> {
 public:
  static constexpr Drawn kDrawnAs = Drawn::Sprite;
  Sprite sprite;
  Color color;
  int sortingOrder = 0;
  bool flipX = false;

  // The world box around the drawn sprite (its rotation included); an empty sprite has size 0.
  Bounds bounds() const;
};

}  // namespace engine
