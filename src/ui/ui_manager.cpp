/*
 * Registers one instance and tests sprites against two opposite corner points. Awake must run
 * first, since the test returns false without the cached camera. A completed test leaves its
 * working values in the public fields, overwriting those of the one before.
 */
#include "ui/ui_manager.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

void UiManager::Awake() {
  instance = this;
  mainCamera = engine::Camera::main();
}

void UiManager::OnDestroy() {
  // The check keeps an older object's destruction from clearing a newer one's registration.
  if (instance == this) instance = nullptr;
}

bool UiManager::IsSpriteInOfScreen(const engine::SpriteRenderer* spriteRenderer) {
  if (!spriteRenderer) {
    engine::Log::Info("No SpriteRenderer is attached to the script");
    return false;
  }
  if (!mainCamera) return false;
  worldPosition = mainCamera->WorldToScreenPoint(spriteRenderer->transform().position());
  const float w = mainCamera->rect.width;
  const float h = mainCamera->rect.height;
  screenBorderMin = {-0.5f * w, -0.5f * h, 0};
  screenBorderMax = {0.5f * w, 0.5f * h, 0};
  const float width = spriteRenderer->bounds().size.x;
  if ((worldPosition - screenBorderMin).Length() < width ||
      (worldPosition - screenBorderMax).Length() < width) {
    engine::Log::Info("Sprite has moved out of screen");
    return true;
  }
  return false;
}
