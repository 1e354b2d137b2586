#pragma once
#include <string>

#include "engine/core/component.h"

// The back key of a scene: opens the parent scene, or quits when that is "Quit".
class BackAndroid : public engine::Cloneable<BackAndroid> {
 public:
  static constexpr const char* kQuit = "Quit";

  std::string ParentLeveleName;

  void Update() override;
};
