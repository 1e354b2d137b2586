#pragma once
#include "engine/core/component.h"

class SpriteGetter;

// The voice-mode indicator: plays its sprite sequence once.
class VoiceUI : public engine::Cloneable<VoiceUI> {
 public:
  SpriteGetter* spriteGetter = nullptr;

  void Start() override;
  void UpdateUI();
};
