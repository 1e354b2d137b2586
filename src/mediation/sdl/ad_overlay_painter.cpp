/*
 * Hands each ad on screen to its painter, back to front, under one clip rectangle that covers the
 * whole pass.
 */
#include "mediation/sdl/ad_overlay_painter.h"

#include "mediation/sdl/ad_painters.h"

namespace mediation {

void DrawAdOverlay(const engine::DrawContext& context, const AdOverlay& overlay, int width,
                   int height) {
  // Nothing of an ad reaches past the screen's edges.
  const SDL_Rect screen{0, 0, width, height};
  SDL_RenderSetClipRect(context.renderer, &screen);
  for (const ShownBanner& banner : overlay.banners) DrawBanner(context, banner);
  for (const ShownNative& native : overlay.natives) DrawNative(context, native);
  if (overlay.hasVideo) DrawVideo(context, overlay.video, width, height);
  // Null turns clipping off for whatever is drawn next; it does not bring back an earlier clip.
  SDL_RenderSetClipRect(context.renderer, nullptr);
}

}  // namespace mediation
