/*
 * Draws the classic scene set's pictures from filled shapes and, for the stone column, pixel by
 * pixel. Each function makes its own picture and paints from back to front, so the order of the
 * Fill calls decides what stays visible. Outlines are a larger, darker shape under the coloured
 * one.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sdl/art/classic_drawings.h"
#include "engine/render/sdl/art/shapes.h"

namespace engine::art {
namespace {

constexpr Rgba kOutline{40, 30, 50, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Lighter at the top, darker at the bottom, over HEIGHT pixels.
Paint Gradient(Rgba top, Rgba bottom, float height) {
  // The clamp holds the end colours beyond the range, so rows below the given height keep the
  // bottom colour.
  return [=](Point q) { return Mix(top, bottom, std::clamp(q.y / height, 0.0f, 1.0f)); };
}

}  // namespace

Picture DrawClassicPlayer() {
  Picture p(64, 56);
  Shape body = Circle({30, 30}, 22);
  Fill(p, Grow(body, 2.5f), kOutline);
  Fill(p, body, Gradient({176, 120, 240, 255}, {110, 60, 190, 255}, 56));
  Fill(p, Ellipse({26, 40}, 12, 6), {214, 190, 250, 255});
  Fill(p, Grow(Circle({40, 22}, 8), 2), kOutline);
  Fill(p, Circle({40, 22}, 8), kWhite);
  Fill(p, Circle({43, 22}, 3.5f), {20, 20, 30, 255});
  Fill(p, Grow(Polygon({{50, 28}, {63, 32}, {50, 37}}), 1.5f), kOutline);
  Fill(p, Polygon({{50, 28}, {63, 32}, {50, 37}}), {255, 180, 40, 255});
  Fill(p, Grow(Polygon({{2, 24}, {14, 30}, {2, 38}}), 1.5f), kOutline);
  Fill(p, Polygon({{2, 24}, {14, 30}, {2, 38}}), {150, 96, 220, 255});
  return p;
}

// Stone courses of 32 pixels, their joints staggered row by row; a cap at either end, so that
// the column needs no turning over above the gap.
Picture DrawBlock() {
  Picture p(96, 640);
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      // Odd courses shift their joints by 24, half of the 48-pixel stone. In row 40, course 1, the
      // upright joints fall at x = 24..26 and 72..74; in course 0 they start at 0 and 48.
      const int course = y / 32, shift = course % 2 ? 24 : 0;
      const bool joint = y % 32 < 3 || (x + shift) % 48 < 3;
      // Brightest near x = 34 and falling off to both sides, which makes the column look round.
      const float light = 1 - std::abs(x / 96.0f - 0.35f);
      Rgba stone = Mix({88, 96, 120, 255}, {150, 160, 186, 255}, light);
      p.at(x, y) = joint ? Rgba{60, 64, 82, 255} : stone;
    }
  }
  // The lower cap starts at 600 and is 40 high, so it ends exactly at the picture's 640.
  for (float top : {0.0f, 600.0f}) {
    Fill(p, RoundedBox(0, top, 96, 40, 6), kOutline);
    Fill(p, RoundedBox(3, top + 3, 90, 34, 4), {214, 178, 96, 255});
  }
  return p;
}

Picture DrawGate() {
  Picture p(16, 256);
  // Eleven beads, centred at y = 8, 32 and so on to 248; with a radius of 6.5 the first and last
  // stay inside the picture.
  for (int y = 8; y < 256; y += 24) {
    Fill(p, Circle({8, static_cast<float>(y)}, 6.5f), {255, 236, 150, 230});
    Fill(p, Circle({8, static_cast<float>(y)}, 3), kWhite);
  }
  return p;
}

Picture DrawPoint() {
  Picture p(40, 40);
  Fill(p, Circle({20, 20}, 19), {160, 105, 20, 255});
  Fill(p, Circle({20, 20}, 16.5f), {250, 200, 60, 255});
  Fill(p, Star({20, 21}, 11, 4.5f), {255, 246, 180, 255});
  return p;
}

Picture DrawMenuButton() {
  Picture p(240, 96);
  Fill(p, RoundedBox(0, 0, 240, 96, 24), {30, 70, 50, 255});
  Fill(p, RoundedBox(4, 4, 232, 88, 20), {40, 150, 90, 255});
  // The face is 12 pixels shorter than the green body under it, which leaves a darker lip along
  // the bottom. It ends at 4 + 76 = 80, where the gradient reaches its last colour.
  Fill(p, RoundedBox(4, 4, 232, 76, 20), Gradient({120, 220, 140, 255}, {60, 180, 100, 255}, 80));
  Fill(p, RoundedBox(20, 12, 200, 12, 6), {190, 250, 200, 255});
  return p;
}

Picture DrawScoreBoard() {
  Picture p(360, 200);
  Fill(p, RoundedBox(0, 0, 360, 200, 20), {50, 46, 80, 235});
  Fill(p, RoundedBox(6, 6, 348, 188, 15), {90, 84, 140, 235});
  Fill(p, Star({30, 30}, 14, 6), {250, 210, 90, 255});
  Fill(p, Star({330, 30}, 14, 6), {250, 210, 90, 255});
  return p;
}

}  // namespace engine::art
