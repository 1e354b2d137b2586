/*
 * Paints one frame of the ads on screen in a fixed order, later ones covering earlier ones:
 * banners, native ads, then the video. Each test ad gets its mark straight after it is drawn, so
 * the mark lies on top of its own ad.
 */
#include "mediation/sdl/ad_overlay_painter.h"

#include "mediation/sdl/ad_painters.h"
#include "mediation/sdl/paint.h"

namespace mediation {

void DrawAdOverlay(const engine::DrawContext& context, const AdOverlay& overlay, int width,
                   int height) {
  // Nothing of an ad reaches past the screen's edges.
  const SDL_Rect screen{0, 0, width, height};
  SDL_RenderSetClipRect(context.renderer, &screen);
  for (const ShownBanner& banner : overlay.banners) {
    DrawBanner(context, banner);
    if (banner.test) DrawTestMark(context, paint::ToFRect(banner.rect));
  }
  for (const ShownNative& native : overlay.natives) {
    DrawNative(context, native);
    const NativeElement& p = native.layout.parent;
    if (native.test) DrawTestMark(context, paint::ToFRect({p.x, p.y, p.width, p.height, true}));
  }
  if (overlay.hasVideo) {
    DrawVideo(context, overlay.video, width, height);
    if (overlay.video.test) {
      DrawTestMark(context, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    }
  }
  // Null turns clipping off, so whatever is drawn next isn't held to the screen rectangle.
  SDL_RenderSetClipRect(context.renderer, nullptr);
}

}  // namespace mediation
