#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <tuple>
#include <vector>

#include "engine/render/sdl/text_ink.h"

using engine::InkText;
using engine::TextInk;

namespace {

std::uint32_t& At(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

float Cover(SDL_Surface* g, int x, int y) {
  if (x < 0 || y < 0 || x >= g->w || y >= g->h) return 0;
  return static_cast<float>(At(g, x, y) >> 24) / 255;
}

// The inked pixel at (X, Y) of the glyphs, worked out plainly: the ring as eight shifted copies
// of the letters under them, straight-alpha "over".
std::uint32_t Expected(SDL_Surface* g, const TextInk& ink, int x, int y) {
  const int ring = ink.outline >> 24 ? ink.outlineWidth : 0;
  float clear = 1;
  for (int dx = -1; ring > 0 && dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) clear *= 1 - Cover(g, x - dx * ring, y - dy * ring);
    }
  }
  const float a = Cover(g, x, y) * static_cast<float>(ink.ink >> 24) / 255;
  const float b = (1 - clear) * static_cast<float>(ink.outline >> 24) / 255;
  const float out = a + b * (1 - a);
  if (out <= 0) return 0;
  std::uint32_t pixel = static_cast<std::uint32_t>(out * 255 + 0.5f) << 24;
  for (int shift : {16, 8, 0}) {
    const float top = static_cast<float>((ink.ink >> shift) & 0xff);
    const float low = static_cast<float>((ink.outline >> shift) & 0xff);
    pixel |= static_cast<std::uint32_t>((top * a + low * b * (1 - a)) / out + 0.5f) << shift;
  }
  return pixel;
}

// Glyphs of W x H with a few blots of coverage, whole at their centres, some of them on the edges.
SDL_Surface* Blots(int w, int h, unsigned seed) {
  SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(g, nullptr, 0x00ffffff);
  std::mt19937 random(seed);
  for (int blot = 0; blot < 6; ++blot) {
    const int cx = blot == 0 ? 0 : blot == 1 ? w - 1 : static_cast<int>(random() % w);
    const int cy = blot == 2 ? 0 : blot == 3 ? h - 1 : static_cast<int>(random() % h);
    for (int y = std::max(0, cy - 2); y <= std::min(h - 1, cy + 2); ++y) {
      for (int x = std::max(0, cx - 2); x <= std::min(w - 1, cx + 2); ++x) {
        At(g, x, y) = (1 + random() % 255) << 24 | 0xffffff;
      }
    }
    At(g, cx, cy) = 0xffffffff;  // whole letters, too
  }
  return g;
}

// GLYPHS in a frame of MARGIN clear pixels on each side (as wide lines come from the font).
SDL_Surface* Framed(SDL_Surface* glyphs, int margin) {
  SDL_Surface* framed = SDL_CreateRGBSurfaceWithFormat(0, glyphs->w + 2 * margin, glyphs->h + 2 * margin, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(framed, nullptr, 0x00ffffff);
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
  SDL_Rect at{margin, margin, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, framed, &at);
  SDL_FreeSurface(glyphs);
  return framed;
}

}  // namespace

// Every inked pixel, and the cut, agree with the plain working-out, whatever the ring's width,
// with covered pixels on every edge of the glyphs, or well inside them.
TEST(InkTextTest, MatchesThePlainWorkingOutPixelForPixelToTheEdges) {
  std::vector<float> scratch;
  const TextInk inks[] = {{0xffffffff, 0, 0},
                          {0xff204080, 0xff000000, 1},
                          {0xc0ffe070, 0x80102030, 3},
                          {0xffffffff, 0x00000000, 4}};  // a clear ring is none
  for (const auto& [w, h, seed] : {std::tuple{1, 1, 1u}, {7, 5, 2u}, {40, 23, 3u}, {64, 64, 4u}}) {
    for (const TextInk& ink : inks) {
      for (int margin : {0, 9}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " ring " << ink.outlineWidth << " margin " << margin);
        SDL_Surface* glyphs = Framed(Blots(w, h, seed), margin);
        SDL_Point at{};
        SDL_Surface* inked = InkText(glyphs, ink, at, scratch);  // the room of the last one reused
        ASSERT_NE(inked, nullptr);
        const int ring = ink.outline >> 24 ? ink.outlineWidth : 0;
        EXPECT_EQ(at.x, margin - ring);  // blots on the left and top edges
        EXPECT_EQ(at.y, margin - ring);
        EXPECT_EQ(inked->w, w + 2 * ring);
        EXPECT_EQ(inked->h, h + 2 * ring);
        int wrong = 0;
        for (int y = 0; y < inked->h; ++y) {
          for (int x = 0; x < inked->w; ++x) wrong += At(inked, x, y) != Expected(glyphs, ink, at.x + x, at.y + y);
        }
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(inked);
        SDL_FreeSurface(glyphs);
      }
    }
  }
}

TEST(InkTextTest, CutsToTheCoveredPixelsAndGivesNothingForBlankGlyphs) {
  SDL_Surface* glyphs = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(glyphs, nullptr, 0x00ffffff);
  std::vector<float> scratch;
  SDL_Point at{};
  EXPECT_EQ(InkText(glyphs, {0xffffffff, 0xff000000, 2}, at, scratch), nullptr);
  At(glyphs, 12, 5) = 0xffffffff;
  At(glyphs, 17, 9) = 0x40ffffff;
  SDL_Surface* inked = InkText(glyphs, {0xffffffff, 0xff000000, 2}, at, scratch);
  ASSERT_NE(inked, nullptr);
  EXPECT_EQ(at.x, 10);
  EXPECT_EQ(at.y, 3);
  EXPECT_EQ(inked->w, 6 + 4);
  EXPECT_EQ(inked->h, 5 + 4);
  SDL_FreeSurface(inked);
  SDL_FreeSurface(glyphs);
}
