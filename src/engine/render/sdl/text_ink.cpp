#include "engine/render/sdl/text_ink.h"

#include <algorithm>
#include <vector>

#include "engine/render/sdl/surface_row.h"

namespace engine {
namespace {

float Alpha(std::uint32_t argb) { return static_cast<float>(argb >> 24) / 255; }

// How much of each pixel of AREA of GLYPHS the letters leave clear (1 - their coverage); all of a
// pixel outside the glyphs.
class Clearness {
 public:
  Clearness(SDL_Surface* glyphs, SDL_Rect area, std::vector<float>& values) : area_(area), values_(values) {
    values_.assign(static_cast<std::size_t>(area.w) * area.h, 1);
    const int left = std::max(0, area.x), right = std::min(glyphs->w, area.x + area.w);
    for (int y = std::max(0, area.y); y < std::min(glyphs->h, area.y + area.h); ++y) {
      const Uint32* in = SurfaceRow(glyphs, y);
      float* out = &values_[Index(left, y)];
      for (int x = left; x < right; ++x) out[x - left] = 1 - static_cast<float>(in[x] >> 24) / 255;
    }
  }
  // From (X, Y) of the glyphs on, within the area.
  const float* At(int x, int y) const { return &values_[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y - area_.y) * area_.w + static_cast<std::size_t>(x - area_.x);
  }
  SDL_Rect area_;
  std::vector<float>& values_;
};

// The eight copies of the ring for row Y of the glyphs, each from X on: across, up and down, and
// diagonally, RING pixels out. None when there is no ring.
struct RingCopies {
  RingCopies(const Clearness& glyphs, int ring, int x, int y) : some(ring > 0) {
    int n = 0;
    for (int dx = -1; some && dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (dx != 0 || dy != 0) rows[n++] = glyphs.At(x - dx * ring, y - dy * ring);
      }
    }
  }
  // How much of the copies lets through at I: multiplied in one order for every pixel.
  float Clear(int i) const {
    float clear = 1;
    for (int n = 0; some && n < 8; ++n) clear *= rows[n][i];
    return clear;
  }
  const float* rows[8] = {};
  bool some;
};

// Whether any pixel of the row of WIDTH pixels has some coverage: every pixel looked at, which is
// quicker than stopping at the first (the alphas of the pixels or'ed together).
bool AnyCovered(const Uint32* row, int width) {
  Uint32 all = 0;
  for (int x = 0; x < width; ++x) all |= row[x];
  return (all >> 24) != 0;
}

// The box of the covered pixels of GLYPHS; empty when none.
SDL_Rect CoveredBox(SDL_Surface* glyphs) {
  int left = glyphs->w, top = glyphs->h, right = -1, bottom = -1;
  for (int y = 0; y < glyphs->h; ++y) {
    const Uint32* row = SurfaceRow(glyphs, y);
    if (!AnyCovered(row, glyphs->w)) continue;
    int x = 0;
    while ((row[x] >> 24) == 0) ++x;
    int last = glyphs->w - 1;
    while ((row[last] >> 24) == 0) --last;
    left = std::min(left, x), right = std::max(right, last);
    top = std::min(top, y), bottom = y;
  }
  return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// Straight-alpha "over": the colour ON (alpha A) over the colour UNDER (alpha B), as ARGB.
std::uint32_t Over(std::uint32_t on, float a, std::uint32_t under, float b) {
  // Where one colour is all there is, it comes out whole, as it would below.
  if (a == 1) return 0xff000000 | (on & 0xffffff);
  if (a == 0) return b <= 0 ? 0 : static_cast<std::uint32_t>(b * 255 + 0.5f) << 24 | (under & 0xffffff);
  if (b == 0) return static_cast<std::uint32_t>(a * 255 + 0.5f) << 24 | (on & 0xffffff);
  const float out = a + b * (1 - a);
  auto channel = [&](int shift) {
    float top = static_cast<float>((on >> shift) & 0xff), low = static_cast<float>((under >> shift) & 0xff);
    return static_cast<std::uint32_t>((top * a + low * b * (1 - a)) / out + 0.5f) << shift;
  };
  return static_cast<std::uint32_t>(out * 255 + 0.5f) << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace

SDL_Surface* InkText(SDL_Surface* glyphs, const TextInk& ink, SDL_Point& at, std::vector<float>& scratch) {
  SDL_Rect box = CoveredBox(glyphs);
  if (box.w == 0) return nullptr;
  const int ring = RingWidth(ink);
  box = {box.x - ring, box.y - ring, box.w + 2 * ring, box.h + 2 * ring};
  // A pixel of the box looks RING further out.
  const Clearness glyphsClear(glyphs, {box.x - ring, box.y - ring, box.w + 2 * ring, box.h + 2 * ring}, scratch);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const float inkAlpha = Alpha(ink.ink), ringAlpha = Alpha(ink.outline);
  for (int y = 0; y < box.h; ++y) {
    const int gy = box.y + y;
    const RingCopies copies(glyphsClear, ring, box.x, gy);
    const Uint32* letters = gy >= 0 && gy < glyphs->h ? SurfaceRow(glyphs, gy) : nullptr;
    Uint32* row = SurfaceRow(out, y);
    for (int x = 0; x < box.w; ++x) {
      const int gx = box.x + x;
      const bool inside = letters && gx >= 0 && gx < glyphs->w;
      const float a = inside ? Alpha(letters[gx]) * inkAlpha : 0;
      row[x] = Over(ink.ink, a, ink.outline, (1 - copies.Clear(x)) * ringAlpha);
    }
  }
  at = {box.x, box.y};
  return out;
}

}  // namespace engine
