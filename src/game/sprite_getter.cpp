/*
 * Animates by a task that shows one sequence entry, waits and moves currentIndex on. Both ways of
 * starting stop the running task first, so two loops never advance the index together. They share
 * that index: a loop begun after a single run goes on from where the run stopped.
 */
#include "game/sprite_getter.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

void SpriteGetter::Start() { spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>(); }

void SpriteGetter::StartAnim() {
  StopAllTasks();
  isAnim = true;
  StartTask(SpriteAnim());
}

void SpriteGetter::StartAnimOnce() {
  StopAllTasks();
  isAnim = true;
  StartTask(SpriteAnimOnce());
}

void SpriteGetter::StopAnim() {
  isAnim = false;
  StopAllTasks();
}

engine::Sprite SpriteGetter::GetSprite(int frame) const {
  if (frameGap == 0 || frames.empty()) return {};
  const int length = static_cast<int>(frames.size());
  // With a gap of 20 and five entries, frame 130 gives 6 % 5 = 1, the second entry. A negative
  // frame can make k negative, which yields an empty sprite below.
  const int k = (frame / frameGap) % length;
  engine::Log::Info(std::to_string(frame) + "/" + std::to_string(frameGap) + "%" +
                    std::to_string(length) + " = " + std::to_string(k));
  const engine::Sprite* sprite = k < 0 ? nullptr : SkinAt(frames[k]);
  return sprite ? *sprite : engine::Sprite{};
}

engine::Task SpriteGetter::SpriteAnim() {
  // The first wait also gives Start time to set spriteRenderer when a bird's OnEnable began the
  // animation; a null renderer ends the loop.
  co_await engine::WaitForSeconds{waitSeconds};
  const engine::WaitForSeconds frameWait{waitSecondsPerFrame};
  while (isAnim && spriteRenderer && !frames.empty()) {
    ShowEntry(static_cast<std::size_t>(currentIndex) % frames.size());
    co_await frameWait;
    // The index reaches the length before it wraps, so the first entry shows twice at a wrap.
    currentIndex = currentIndex < static_cast<int>(frames.size()) ? currentIndex + 1 : 0;
  }
}

engine::Task SpriteGetter::SpriteAnimOnce() {
  currentIndex = 0;
  co_await engine::WaitForSeconds{waitSeconds};
  const engine::WaitForSeconds frameWait{waitSecondsPerFrame};
  while (isAnim && spriteRenderer && currentIndex < static_cast<int>(frames.size())) {
    ShowEntry(static_cast<std::size_t>(currentIndex));
    co_await frameWait;
    ++currentIndex;
  }
}

void SpriteGetter::ShowEntry(std::size_t index) {
  const engine::Sprite* sprite = SkinAt(frames[index]);
  // Without a sprite the renderer keeps its last picture; only currentSprite is emptied.
  if (!sprite || sprite->empty()) {
    currentSprite = {};
    return;
  }
  currentSprite = *sprite;
  spriteRenderer->sprite = *sprite;
}

const engine::Sprite* SpriteGetter::SkinAt(int i) const {
  if (i < 0 || i >= static_cast<int>(skin1Sprites.size())) return nullptr;
  return &skin1Sprites[static_cast<std::size_t>(i)];
}
