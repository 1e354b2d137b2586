#include "engine/render/sdl/quad_drawing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The cut of [start, start + 1) at the next whole number: the lengths of the two parts.
struct Split {
  float from;   // fraction of the texture where the quad begins
  float first;  // share of the quad before the texture repeats
};

Split SplitAt(float start) {
  float from = start - std::floor(start);
  return {from, 1 - from};
}

}  // namespace

ScreenQuad ScreenQuad::FromRect(float x, float y, float width, float height) {
  return {{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
}

SDL_FPoint ScreenQuad::At(float s, float t) const {
  const SDL_FPoint &a = corner[0], &b = corner[1], &d = corner[3];
  return {a.x + (b.x - a.x) * s + (d.x - a.x) * t, a.y + (b.y - a.y) * s + (d.y - a.y) * t};
}

SDL_Color ToSdlColor(Color c, float alpha) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a * alpha)}; }

void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad, SDL_FRect uv,
              SDL_Color tint) {
  if (tint.a == 0) return;
  const float u[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
  const float v[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {quad.corner[i], tint, {u[i], v[i]}};
  static const int indices[6] = {0, 1, 2, 2, 3, 0};
  SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

void DrawRepeated(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad,
                  SDL_FPoint start, SDL_Color tint) {
  Split sx = SplitAt(start.x), sy = SplitAt(start.y);
  const float s0[2] = {0, sx.first}, s1[2] = {sx.first, 1};
  const float t0[2] = {0, sy.first}, t1[2] = {sy.first, 1};
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      if (s1[i] - s0[i] <= 1e-6f || t1[j] - t0[j] <= 1e-6f) continue;
      ScreenQuad part{{quad.At(s0[i], t0[j]), quad.At(s1[i], t0[j]), quad.At(s1[i], t1[j]),
                       quad.At(s0[i], t1[j])}};
      SDL_FRect uv{i == 0 ? sx.from : 0, j == 0 ? sy.from : 0, s1[i] - s0[i], t1[j] - t0[j]};
      DrawQuad(renderer, texture, part, uv, tint);
    }
  }
}

}  // namespace engine
