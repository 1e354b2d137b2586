/*
 * Stores pictures and mixes colours in 8-bit channels, rounding and clamping each result through
 * Channel. A new picture is fully transparent, and a negative size counts as zero.
 */
#include "engine/render/sdl/art/picture.h"

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace {

std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Rgba Mix(Rgba a, Rgba b, float t) {
  auto lerp = [t](std::uint8_t x, std::uint8_t y) { return Channel(x + (y - x) * t); };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

Picture::Picture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

void Picture::Blend(int x, int y, Rgba colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  Rgba& dst = at(x, y);
  if (colour.a == 255 && coverage >= 1) {
    dst = colour;
    return;
  }
  float sa = colour.a / 255.0f * std::min(coverage, 1.0f);
  float da = dst.a / 255.0f;
  float outA = sa + da * (1 - sa);
  if (outA <= 0) return;
  // Straight alpha needs the weighted sum divided by the resulting alpha. Opaque red at coverage
  // 0.5 over a transparent pixel gives outA 0.5: red stays 255 and alpha becomes 128.
  auto over = [&](std::uint8_t s, std::uint8_t d) { return Channel((s * sa + d * da * (1 - sa)) / outA); };
  dst = {over(colour.r, dst.r), over(colour.g, dst.g), over(colour.b, dst.b), Channel(outA * 255)};
}

}  // namespace engine::art
