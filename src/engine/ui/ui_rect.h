#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

// Where a UI object sits: a size and the position of its centre relative to the centre of the
// nearest ancestor's UiRect (or the canvas centre), in reference pixels with y up. The object's
// transform plays no part in the layout.
class UiRect : public Cloneable<UiRect> {
 public:
  Vector2 size{100, 100};
  Vector2 position{};

  Vector2 ReferenceCenter() const;  // from the canvas centre
  Rect ScreenRect() const;          // pixels, origin top left
  bool Contains(Vector2 screenPoint) const { return ScreenRect().Contains(screenPoint); }
};

}  // namespace engine
