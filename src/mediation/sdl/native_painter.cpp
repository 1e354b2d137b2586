/*
 * Draws a native ad from its layout, later parts over earlier ones. Element positions are relative
 * to the parent and go through Place, while the dislike button arrives as a finished screen
 * rectangle. Colours are parsed from the elements' own texts, with a palette colour as the
 * fallback.
 */
#include "mediation/sdl/ad_painters.h"
#include "mediation/sdl/ad_palette.h"
#include "mediation/sdl/paint.h"

namespace mediation {
namespace {

// An element's area on the screen: its place relative to the parent's top left.
SDL_FRect Place(const NativeElement& parent, const NativeElement& e) {
  // A parent at 40, 600 and an element at 10, 20 give 50, 620. The size is kept as it is, and
  // nothing is clipped to the parent here.
  return {static_cast<float>(parent.x + e.x), static_cast<float>(parent.y + e.y),
          static_cast<float>(e.width), static_cast<float>(e.height)};
}

SDL_Color Background(const NativeElement& e, SDL_Color fallback) {
  return paint::ParseColour(e.backgroundColor, fallback);
}

SDL_Color TextColour(const NativeElement& e) {
  return paint::ParseColour(e.textColor, palette::kNativeText);
}

void DrawText(const engine::DrawContext& context, const NativeElement& parent,
              const NativeElement& e, const std::string& text, engine::TextAlignment alignment) {
  SDL_FRect area = Place(parent, e);
  // An element without a size needs no check, since Fill and Label both return on an empty
  // rectangle.
  paint::Fill(context.renderer, area, Background(e, palette::kNativeBand));
  paint::Label(context, text, e.textSize, area, alignment, TextColour(e));
}

void DrawIcon(SDL_Renderer* r, SDL_FRect area) {
  if (area.w <= 0 || area.h <= 0) return;
  paint::Fill(r, area, palette::kCreativeB);
  paint::Disc(r, {area.x + area.w / 2, area.y + area.h / 2}, std::min(area.w, area.h) * 0.3f,
              palette::kCreativeA);
}

// The dislike button where the SDK takes its presses.
void DrawDislike(SDL_Renderer* r, const AdRect& button, const NativeElement& e) {
  SDL_FRect area = paint::ToFRect(button);
  if (area.w <= 0 || area.h <= 0) return;
  paint::Fill(r, area, Background(e, palette::kNativeBand));
  // Taking the inset from the shorter side keeps the cross inside a button that is not square: 40
  // by 20 gives an inset of 5 and a cross of 30 by 10.
  const float inset = std::min(area.w, area.h) * 0.25f;
  paint::Cross(r, {area.x + inset, area.y + inset, area.w - 2 * inset, area.h - 2 * inset},
               std::max(1.5f, area.w / 8), TextColour(e));
}

}  // namespace

void DrawNative(const engine::DrawContext& context, const ShownNative& native) {
  SDL_Renderer* r = context.renderer;
  const NativeLayout& l = native.layout;
  const NativeElement& p = l.parent;
  // The parent's position is already in screen pixels, so it does not go through Place.
  SDL_FRect band = paint::ToFRect({p.x, p.y, p.width, p.height});
  paint::Fill(r, band, Background(p, palette::kNativeBand));
  DrawIcon(r, Place(p, l.appIcon));
  SDL_FRect image = Place(p, l.mainImage);
  // Zero seconds on every draw keeps the picture still, whatever progress the video events report.
  if (image.w > 0 && image.h > 0) DrawCreative(context, image, native.sourceName, 0);
  DrawText(context, p, l.title, native.sourceName, engine::TextAlignment::MiddleLeft);
  DrawText(context, p, l.description, "好玩的小游戏 · A little game worth a look",
           engine::TextAlignment::MiddleLeft);
  SDL_FRect logo = Place(p, l.adLogo);
  if (logo.w > 0 && logo.h > 0) DrawAdBadge(context, logo);
  SDL_FRect action = Place(p, l.callToAction);
  // The fallback is the banner's blue, because the native band's white would not stand out from a
  // band that uses its own fallback.
  paint::Fill(r, action, Background(l.callToAction, palette::kBannerBand));
  paint::Label(context, "查看 Open", l.callToAction.textSize, action,
               engine::TextAlignment::MiddleCenter, TextColour(l.callToAction));
  // Drawn last, so no other part of the same ad can cover it.
  DrawDislike(r, native.dislikeButton, l.dislike);
}

}  // namespace mediation
