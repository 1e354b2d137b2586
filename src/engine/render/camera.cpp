/*
 * Keeps a list of the enabled cameras and converts between world units and screen pixels. Both
 * conversions rest on the centre of pixelRect and on PixelsPerUnit, so they undo each other while
 * that scale is above zero. The y term is subtracted in each, because world y grows upwards and
 * screen y downwards.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/transform.h"
#include "engine/render/letterbox.h"

namespace engine {
namespace {

std::vector<Camera*>& LiveCameras() {
  static auto& cameras = *new std::vector<Camera*>;  // never ends: cameras may end at exit
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  auto& cameras = LiveCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

Camera::~Camera() { std::erase(LiveCameras(), this); }

void Camera::OnEnable() {
  auto& cameras = LiveCameras();
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

Rect Camera::pixelRect() const {
  Rect area = Letterbox::Area();
  // Flips y from bottom-based to top-based: a rect with y 0 and height 0.5 starts half the area
  // down and covers its lower half.
  return {area.x + rect.x * area.width, area.y + (1 - rect.y - rect.height) * area.height,
          rect.width * area.width, rect.height * area.height};
}

// A viewport 960 pixels high with orthographicSize 5 shows 10 units, so 96 pixels each.
float Camera::PixelsPerUnit() const {
  if (orthographicSize <= 0) return 0;
  return std::max(0.0f, pixelRect().height / (2 * orthographicSize));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 eye = transform().position();
  Vector2 centre = pixelRect().center();
  float ppu = PixelsPerUnit();
  return {centre.x + (world.x - eye.x) * ppu, centre.y - (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 eye = transform().position();
  float ppu = PixelsPerUnit();
  if (ppu == 0) return {eye.x, eye.y, eye.z + screen.z};
  Vector2 centre = pixelRect().center();
  return {eye.x + (screen.x - centre.x) / ppu, eye.y - (screen.y - centre.y) / ppu,
          eye.z + screen.z};
}

}  // namespace engine
