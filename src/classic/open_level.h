#pragma once
#include <string>

#include "engine/core/component.h"

// A level button on a collider: a press shrinks it to 90 %, the release of that press (wherever
// the pointer is then) restores it and loads the scene levelName.
class OpenLevel : public engine::Cloneable<OpenLevel> {
 public:
  static constexpr float kPressedScale = 0.9f;

  std::string levelName;

  void OnMouseDown() override;
  void OnMouseUp() override;
};
