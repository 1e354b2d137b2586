/*
 * Draws one banner from back to front: strip, icon, badge, name and close button. Apart from the
 * close button, whose rectangle is given, sizes follow the strip's height, so the parts scale
 * together.
 */
#include "mediation/sdl/ad_painters.h"
#include "mediation/sdl/ad_palette.h"
#include "mediation/sdl/paint.h"

namespace mediation {

void DrawBanner(const engine::DrawContext& context, const ShownBanner& banner) {
  SDL_Renderer* r = context.renderer;
  SDL_FRect strip = paint::ToFRect(banner.rect);
  if (strip.w <= 0 || strip.h <= 0) return;
  paint::Fill(r, strip, palette::kBannerBand);
  paint::Frame(r, strip, std::max(1.0f, strip.h / 20), palette::kBannerEdge);
  // An icon at the left, the source's name beside it.
  const float side = strip.h * 0.7f, margin = strip.h * 0.15f;
  paint::Disc(r, {strip.x + margin + side / 2, strip.y + strip.h / 2}, side / 2,
              palette::kCreativeC);
  // The badge at the bottom right, under the close button.
  const SDL_FRect close = paint::ToFRect(banner.closeButton);
  const float badgeWidth = strip.h * 1.2f, badgeHeight = strip.h * 0.3f;
  DrawAdBadge(context, {strip.x + strip.w - margin - badgeWidth,
                        strip.y + strip.h - margin - badgeHeight, badgeWidth, badgeHeight});
  // The name gets the room between icon and badge, less a margin on either side. In a strip of 500
  // by 100 at x 0 it starts at 100 and is 250 wide. When no width is left, Label draws nothing.
  const float textX = strip.x + 2 * margin + side;
  paint::Label(context, banner.sourceName, std::max(8, static_cast<int>(strip.h * 0.4f)),
               {textX, strip.y, strip.x + strip.w - badgeWidth - 2 * margin - textX, strip.h},
               engine::TextAlignment::MiddleLeft, palette::kMark);
  paint::Fill(r, close, palette::kBannerEdge);
  const float inset = close.w * 0.25f;
  paint::Cross(r, {close.x + inset, close.y + inset, close.w - 2 * inset, close.h - 2 * inset},
               std::max(1.5f, close.w / 8), palette::kMark);
}

}  // namespace mediation
