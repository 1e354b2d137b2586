/*
 * Finds the quad's material once in Awake; a task then adds velocity times frame time to its
 * texture offset every frame, going on from the offset already there.
 */
#include "game/background_scroller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/quad_renderer.h"

void BackgroundScroller::Awake() {
  auto* quad = gameObject().GetComponent<engine::QuadRenderer>();
  material = quad ? &quad->material : nullptr;
}

void BackgroundScroller::StartMove() { StartTask(Move()); }

void BackgroundScroller::StopMove() { StopAllTasks(); }

engine::Task BackgroundScroller::Move() {
  for (;;) {
    // Without a quad the task keeps running but moves nothing.
    if (material) {
      material->mainTextureOffset =
          material->mainTextureOffset + scrollVelocity * engine::Time::deltaTime();
    }
    co_await engine::NextFrame{};
  }
}
