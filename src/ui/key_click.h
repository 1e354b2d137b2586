#pragma once
#include "engine/core/component.h"
#include "engine/input/input.h"

// Clicks the button on its object when KEY goes down, as a tap on it would, while the button
// takes presses (a controller's Start on the menu's Play button).
class KeyClick : public engine::Cloneable<KeyClick> {
 public:
  engine::Key key = engine::Key::Start;

  void Update() override;
};
