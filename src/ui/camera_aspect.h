#pragma once
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

// Keeps the screen awake, runs the game clock at normal speed, and quits on the back key.
class CameraAspect : public engine::Cloneable<CameraAspect> {
 public:
  std::vector<engine::GameObject*> gm;

  void Start() override;
  void LateUpdate() override;
};
