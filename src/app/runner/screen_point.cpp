/*
 * Finds the screen pixel at an object's centre, straight from its UI rect or else from its
 * collider through the main camera. On failure the problem text is set and nothing is returned; on
 * success that text is left untouched.
 */
#include "app/runner/screen_point.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

std::optional<engine::Vector2> ScreenCentreOf(const engine::GameObject& object,
                                              std::string& problem) {
  // A UI rect is already in screen space, so this way needs no main camera.
  if (const auto* rect = object.GetComponent<engine::UiRect>()) return rect->ScreenRect().center();
  const auto* collider = object.GetComponent<engine::Collider2D>();
  if (!collider) {
    problem = "object '" + object.name + "' has neither a UI rect nor a collider";
    return std::nullopt;
  }
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    problem = "no camera shows object '" + object.name + "'";
    return std::nullopt;
  }
  engine::Vector3 screen = camera->WorldToScreenPoint(collider->bounds().center);
  return engine::Vector2{screen.x, screen.y};
}
