#include "engine/render/sdl/quad_drawing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Blending is skipped for opaque pictures drawn at full strength: much cheaper in software.
void Prepare(const TextureInfo& t, SDL_Color tint) {
  SDL_SetTextureColorMod(t.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t.texture, tint.a);
  bool blend = !t.opaque || tint.a < 255;
  SDL_SetTextureBlendMode(t.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

// One repeat of the texture, cut at START: the texel where the first part begins, and the share
// of the placement it covers.
struct Cut {
  int texel;
  float share;
};

Cut CutAt(float start, int size) {
  float from = start - std::floor(start);
  int texel = std::min(size - 1, static_cast<int>(std::lround(from * size)));
  return {texel, 1 - static_cast<float>(texel) / size};
}

// An unturned rectangle on whole pixels: a picture drawn at its own size is then copied pixel
// for pixel (the fast way in software), not rescaled by a hair.
SDL_FRect Snapped(const Placement& p) {
  if (p.angle != 0) return p.rect;
  float x0 = std::round(p.rect.x), y0 = std::round(p.rect.y);
  return {x0, y0, std::round(p.rect.x + p.rect.w) - x0, std::round(p.rect.y + p.rect.h) - y0};
}

}  // namespace

bool InSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Color ToSdlColor(Color c, float alpha) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)}; }

std::uint32_t ToArgb(Color c) {
  SDL_Color b = ToSdlColor(c);
  return static_cast<std::uint32_t>(b.a) << 24 | static_cast<std::uint32_t>(b.r) << 16 |
         static_cast<std::uint32_t>(b.g) << 8 | b.b;
}

void DrawTexture(SDL_Renderer* renderer, const TextureInfo& texture, const Placement& p, SDL_Color tint) {
  if (!texture || tint.a == 0) return;
  Prepare(texture, tint);
  SDL_FRect rect = Snapped(p);
  SDL_RenderCopyExF(renderer, texture.texture, nullptr, &rect, p.angle, nullptr, p.flip);
}

// The edges of the two parts along one side: from, cut, to. Unturned, they are whole pixels, so
// the parts meet without a gap.
struct Edges {
  float at[3];
};

Edges PartEdges(float from, float length, float share, bool whole) {
  Edges e{{from, from + share * length, from + length}};
  if (whole) {
    for (float& v : e.at) v = std::round(v);
  }
  return e;
}

// Up to four parts: each piece of the texture goes to its share of the placement, all turned
// about the placement's centre.
void DrawRepeated(SDL_Renderer* renderer, const TextureInfo& texture, const Placement& p,
                  SDL_FPoint start, SDL_Color tint) {
  if (!texture || tint.a == 0) return;
  Prepare(texture, tint);
  Cut cx = CutAt(start.x, texture.width), cy = CutAt(start.y, texture.height);
  bool whole = p.angle == 0;
  Edges ex = PartEdges(p.rect.x, p.rect.w, cx.share, whole), ey = PartEdges(p.rect.y, p.rect.h, cy.share, whole);
  const int srcX[2] = {cx.texel, 0}, srcW[2] = {texture.width - cx.texel, cx.texel};
  const int srcY[2] = {cy.texel, 0}, srcH[2] = {texture.height - cy.texel, cy.texel};
  SDL_FPoint centre{p.rect.x + p.rect.w / 2, p.rect.y + p.rect.h / 2};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      SDL_FRect dst{ex.at[i], ey.at[j], ex.at[i + 1] - ex.at[i], ey.at[j + 1] - ey.at[j]};
      if (srcW[i] <= 0 || srcH[j] <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      SDL_Rect src{srcX[i], srcY[j], srcW[i], srcH[j]};
      SDL_FPoint pivot{centre.x - dst.x, centre.y - dst.y};
      SDL_RenderCopyExF(renderer, texture.texture, &src, &dst, p.angle, &pivot, SDL_FLIP_NONE);
    }
  }
}

void FillRect(SDL_Renderer* renderer, const TextureInfo& white, SDL_FRect area, SDL_Color c) {
  if (white) {
    DrawTexture(renderer, white, {area}, c);
    return;
  }
  if (c.a == 0) return;
  SDL_FRect rect = Snapped({area});
  SDL_SetRenderDrawBlendMode(renderer, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer, &rect);
}

}  // namespace engine
