#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

// A sprite stretched over its object's UiRect and tinted by color; with no sprite, a plain
// rectangle of that colour. A raycast target takes the presses that land on it, so that what
// lies behind (other controls, the game) gets none; a decoration over the playfield is not one.
class Image : public Cloneable<Image> {
 public:
  Sprite sprite;
  Color color;
  bool raycastTarget = true;
};

}  // namespace engine
