#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"

namespace engine {

// An orthographic view of the world, looking along +z from its object's position (rotation is not
// applied). Its viewport is the letterboxed reference area of the screen, so the world lines up
// with the UI canvas; screen points are pixels with the origin at the top left.
class Camera : public Cloneable<Camera> {
 public:
  float orthographicSize = 5;  // half the view height, world units
  Rect rect{0, 0, 1, 1};       // normalized viewport inside the letterboxed area, y from the bottom
  Color backgroundColor{0, 0, 0, 1};

  // The first enabled camera on an active object, or nothing.
  static Camera* main();

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  Rect pixelRect() const;       // the viewport in screen pixels
  float PixelsPerUnit() const;  // screen pixels per world unit; 0 when nothing can be seen
  // z of a screen point is the distance along the view axis from the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace engine
