/*
 * Converts points between reference and screen space using the letterbox's centre and scale, with
 * y flipped.
 */
#include "engine/ui/canvas.h"

namespace engine {

Vector2 Canvas::ReferenceToScreen(Vector2 reference) {
  Vector2 centre = Letterbox::Area().center();
  float s = Letterbox::Scale();
  // With centre (200, 300) and scale 0.5, reference (100, 40) becomes screen (250, 280).
  return {centre.x + reference.x * s, centre.y - reference.y * s};
}

Vector2 Canvas::ScreenToReference(Vector2 screen) {
  float s = Letterbox::Scale();
  if (s == 0) return {};
  Vector2 centre = Letterbox::Area().center();
  return {(screen.x - centre.x) / s, (centre.y - screen.y) / s};
}

}  // namespace engine
