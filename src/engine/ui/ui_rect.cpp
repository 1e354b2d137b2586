/*
 * Sums the centre offsets of the ancestors that have a UiRect, then maps the result to screen
 * pixels.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

Vector2 UiRect::ReferenceCenter() const {
  Vector2 centre = position;
  for (Transform* t = transform().parent(); t; t = t->parent()) {
    if (const UiRect* r = t->gameObject().GetComponent<UiRect>()) centre = centre + r->position;
  }
  return centre;
}

Rect UiRect::ScreenRect() const {
  Vector2 centre = Canvas::ReferenceToScreen(ReferenceCenter());
  float s = Canvas::ScaleFactor();
  // The sign of a size is dropped: at scale 2, a width of -100 gives 200 pixels.
  float w = std::abs(size.x) * s, h = std::abs(size.y) * s;
  return {centre.x - w / 2, centre.y - h / 2, w, h};
}

}  // namespace engine
