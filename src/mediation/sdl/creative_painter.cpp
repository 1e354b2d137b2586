/*
 * Draws the animated creative and the two labels that mark ads. The picture is worked out afresh
 * from the seconds passed in and keeps no state between frames, so the same time and area give the
 * same shapes. Later shapes cover earlier ones, with the source's name last.
 */
#include <algorithm>
#include <cmath>

#include "mediation/sdl/ad_painters.h"
#include "mediation/sdl/ad_palette.h"
#include "mediation/sdl/paint.h"

namespace mediation {
namespace {

constexpr int kStripes = 6;

// 0..1 and back, once per PERIOD seconds.
float Swing(double seconds, double period) {
  // With a period of 2 seconds, 0.5 s gives phase 0.25 and 1.5 s gives 0.75; both return 0.5, once
  // rising and once falling.
  double phase = std::fmod(seconds / period, 1.0);
  return static_cast<float>(phase < 0.5 ? phase * 2 : 2 - phase * 2);
}

}  // namespace

void DrawCreative(const engine::DrawContext& context, SDL_FRect area, const std::string& source,
                  double seconds) {
  SDL_Renderer* r = context.renderer;
  paint::Fill(r, area, paint::Shade(palette::kVideoBackdrop, 1.6f));
  // Stripes sliding across the lower half.
  const float stripe = area.w / kStripes;
  // Stripes alternate with gaps, so the pattern repeats every two stripe widths and the wrap
  // doesn't show. In an area 600 wide a stripe is 100 and the slide runs from 0 up to 200; the
  // stripe starting at -1 enters from the left.
  const float slide = static_cast<float>(std::fmod(seconds * stripe, 2 * stripe));
  for (int i = -1; i < kStripes; i += 2) {
    float x = area.x + i * stripe + slide;
    // Cut to the area by hand. A stripe wholly outside gets a width of zero or less, which Fill
    // skips.
    float left = std::max(x, area.x), right = std::min(x + stripe, area.x + area.w);
    paint::Fill(r, {left, area.y + area.h * 0.75f, right - left, area.h * 0.25f},
                palette::kCreativeC);
  }
  // A ball bouncing from side to side and a square turning above it.
  const float size = std::min(area.w, area.h) * 0.18f;
  // The centre stays one size away from both sides, more than the radius of 0.6 size, so the ball
  // never crosses them.
  const float ballX = area.x + size + Swing(seconds, 2.4) * (area.w - 2 * size);
  const float ballY = area.y + area.h * 0.55f - Swing(seconds, 0.8) * area.h * 0.25f;
  paint::Disc(r, {ballX, ballY}, size * 0.6f, palette::kCreativeA);
  paint::TurnedSquare(r, {area.x + area.w / 2, area.y + area.h * 0.38f}, size * 0.7f,
                      static_cast<float>(std::fmod(seconds * 90, 360.0)), palette::kCreativeB);
  paint::Label(context, source, std::max(10, static_cast<int>(size * 0.5f)),
               {area.x, area.y, area.w, area.h * 0.18f}, engine::TextAlignment::MiddleCenter,
               palette::kMark);
}

void DrawTestMark(const engine::DrawContext& context, SDL_FRect ad) {
  // A banner 50 high would give 10, raised to 12: the mark is then at most 48 wide, with text of
  // size 8.
  const float height = std::clamp(ad.h * 0.2f, 12.0f, 28.0f);
  const SDL_FRect mark{ad.x, ad.y, std::min(ad.w, height * 4), height};
  paint::Fill(context.renderer, mark, palette::kTestMark);
  paint::Label(context, "Test ad", static_cast<int>(height * 0.7f), mark,
               engine::TextAlignment::MiddleCenter, palette::kMark);
}

void DrawAdBadge(const engine::DrawContext& context, SDL_FRect area) {
  paint::Fill(context.renderer, area, palette::kBadge);
  paint::Label(context, "Ad 广告", std::max(8, static_cast<int>(area.h * 0.7f)), area,
               engine::TextAlignment::MiddleCenter, palette::kBadgeText);
}

}  // namespace mediation
