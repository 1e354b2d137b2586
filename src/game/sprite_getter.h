#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"

namespace engine {
class SpriteRenderer;
}

// Flips the sprite of the renderer on its object through a sequence of frames, each an index
// into skin1Sprites: in a loop (a bird's wings) or once.
class SpriteGetter : public engine::Cloneable<SpriteGetter> {
 public:
  std::vector<engine::Sprite> skin1Sprites;
  float waitSeconds = 0.1f;
  float waitSecondsPerFrame = 0.1f;
  int frameGap = 20;
  std::vector<int> frames{0, 1, 2, 1, 0};
  int currentSkin = 0;
  engine::Sprite currentSprite;
  int currentFrame = 0;
  int currentIndex = 0;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  bool isAnim = false;

  void Start() override;

  void StartAnim();      // loops, going on from currentIndex
  void StartAnimOnce();  // the sequence once from its first entry; the last sprite stays
  void StopAnim();       // the sprite shown last stays
  // The sprite for an absolute frame number: entry (frame / frameGap) mod the sequence length.
  engine::Sprite GetSprite(int frame) const;

 private:
  engine::Task SpriteAnim();
  engine::Task SpriteAnimOnce();
  // Records the sprite of sequence entry INDEX and shows it when there is one.
  void ShowEntry(std::size_t index);
  // skin1Sprites[i], or nothing for an index outside the array.
  const engine::Sprite* SkinAt(int i) const;
};
