#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

// An off-screen test for sprites against the main camera.
class UiManager : public engine::Cloneable<UiManager> {
 public:
  static inline UiManager* instance = nullptr;

  engine::Camera* mainCamera = nullptr;
  engine::Vector3 worldPosition;  // screen pixels (x, y) and depth (z) of the last test
  engine::Vector3 screenBorderMin;
  engine::Vector3 screenBorderMax;

  void Awake() override;
  void OnDestroy() override;

  bool IsSpriteInOfScreen(const engine::SpriteRenderer* spriteRenderer);
};
