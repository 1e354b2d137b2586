/*
 * Runs one frame's passes in back-to-front order over shared caches and leaves presenting to the
 * caller.
 */
#include "engine/render/sdl/sdl_renderer.h"

#include <SDL.h>

#include "engine/render/sdl/draw_context.h"

namespace engine {

void SdlRenderer::Render(Scene& scene) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!ViewCoversScreen()) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  DrawContext context{renderer_, sprites_, texts_};
  DrawWorld(context, scene);
  DrawUi(context, scene);
  // Drops any clip left by the passes, so the overlay can draw on the whole screen.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (overlay_) {
    overlay_(context);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  texts_.EndFrame();
}

}  // namespace engine
