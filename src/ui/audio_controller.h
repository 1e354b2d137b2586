#pragma once
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
}

// The sound on/off button (a sprite with a collider): mutes the whole application through the
// master volume and keeps the choice as "Mute".
class AudioController : public engine::Cloneable<AudioController> {
 public:
  engine::Sprite on;
  engine::Sprite off;
  engine::SpriteRenderer* sp = nullptr;

  void Awake() override;
  void OnMouseDown() override;  // pressed look
  void OnMouseUp() override;    // toggle

 private:
  void Apply(bool soundOn);
};
