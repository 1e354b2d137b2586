#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

// A sprite stretched over its object's UiRect and tinted by color; with no sprite, a plain
// rectangle of that colour.
class Image : public Cloneable<Image> {
 public:
  Sprite sprite;
  Color color;
};

}  // namespace engine
