#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/letterbox.h"

namespace engine {

// The root of a screen-space UI tree. Every canvas lays out on the 540 x 960 reference screen,
// fitted into the window with its aspect kept (see Letterbox). Reference points are pixels from
// the canvas centre with y up; screen points are pixels from the window's top left with y down.
// Canvases with a higher sorting order draw later (on top).
class Canvas : public Cloneable<Canvas> {
 public:
  int sortingOrder = 0;

  static float ScaleFactor() { return Letterbox::Scale(); }
  static Vector2 ReferenceToScreen(Vector2 reference);
  // The origin for an empty window, which shows nothing.
  static Vector2 ScreenToReference(Vector2 screen);
};

}  // namespace engine
