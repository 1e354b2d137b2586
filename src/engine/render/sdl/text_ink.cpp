#include "engine/render/sdl/text_ink.h"

#include <algorithm>

namespace engine {
namespace {

float Alpha(std::uint32_t argb) { return static_cast<float>(argb >> 24) / 255; }

// The coverage of the letters at (x, y) of GLYPHS (0 outside), from 0 to 1.
struct Coverage {
  SDL_Surface* glyphs;
  float operator()(int x, int y) const {
    if (x < 0 || y < 0 || x >= glyphs->w || y >= glyphs->h) return 0;
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(glyphs->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * glyphs->pitch);
    return static_cast<float>(row[x] >> 24) / 255;
  }
};

// The box of the covered pixels of GLYPHS; empty when none.
SDL_Rect CoveredBox(const Coverage& at) {
  int left = at.glyphs->w, top = at.glyphs->h, right = -1, bottom = -1;
  for (int y = 0; y < at.glyphs->h; ++y) {
    for (int x = 0; x < at.glyphs->w; ++x) {
      if (at(x, y) == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// Straight-alpha "over": the colour ON (alpha A) over the colour UNDER (alpha B), as ARGB.
std::uint32_t Over(std::uint32_t on, float a, std::uint32_t under, float b) {
  const float out = a + b * (1 - a);
  if (out <= 0) return 0;
  auto channel = [&](int shift) {
    float top = static_cast<float>((on >> shift) & 0xff), low = static_cast<float>((under >> shift) & 0xff);
    return static_cast<std::uint32_t>((top * a + low * b * (1 - a)) / out + 0.5f) << shift;
  };
  return static_cast<std::uint32_t>(out * 255 + 0.5f) << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

SDL_Surface* InkText(SDL_Surface* glyphs, const TextInk& ink, SDL_Point& at) {
  const Coverage coverage{glyphs};
  SDL_Rect box = CoveredBox(coverage);
  if (box.w == 0) return nullptr;
  const int ring = ink.outline >> 24 ? std::max(0, ink.outlineWidth) : 0;
  box = {box.x - ring, box.y - ring, box.w + 2 * ring, box.h + 2 * ring};
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  for (int y = 0; y < box.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(out->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * out->pitch);
    for (int x = 0; x < box.w; ++x) {
      const int gx = box.x + x, gy = box.y + y;
      float clear = 1;  // how much of the ring's eight copies lets through
      for (int dx = -1; ring > 0 && dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if (dx != 0 || dy != 0) clear *= 1 - coverage(gx - dx * ring, gy - dy * ring);
        }
      }
      const float letters = coverage(gx, gy) * Alpha(ink.ink);
      row[x] = Over(ink.ink, letters, ink.outline, (1 - clear) * Alpha(ink.outline));
    }
  }
  at = {box.x, box.y};
  return out;
}

}  // namespace engine
