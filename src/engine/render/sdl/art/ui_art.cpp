/*
 * Paints the UI pictures in code, each on a new canvas of fixed size that is returned by value.
 * Every picture is a stack of Fill calls in which later layers cover earlier ones, so their order
 * matters. Outlines come from filling a grown copy of a shape in a dark colour before the shape
 * itself.
 */
#include <cmath>
#include <vector>

#include "engine/render/sdl/art/drawings.h"
#include "engine/render/sdl/art/shapes.h"

namespace engine::art {
namespace {

constexpr Rgba kDark{70, 45, 50, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Inside where x > X (or y < Y): cuts arcs out of rings.
Shape RightOf(float x) {
  // Negative means inside, so points to the right of x must give a value below 0.
  return [x](Point p) { return x - p.x; };
}
Shape Above(float y) {
  return [y](Point p) { return p.y - y; };
}

Shape Strokes(const std::vector<std::pair<Point, Point>>& lines, float halfWidth) {
  // The first line seeds the union, so the list must not be empty.
  Shape all = Segment(lines[0].first, lines[0].second, halfWidth);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    all = Union(all, Segment(lines[i].first, lines[i].second, halfWidth));
  }
  return all;
}

}  // namespace

Picture DrawPanel() {
  Picture p(400, 240);
  Fill(p, RoundedBox(0, 0, 400, 240, 18), {84, 56, 71, 255});
  Fill(p, RoundedBox(4, 4, 392, 232, 15), {250, 242, 196, 255});
  Fill(p, Subtract(RoundedBox(12, 12, 376, 216, 10), RoundedBox(15, 15, 370, 210, 8)),
       {222, 200, 140, 255});
  return p;
}

Picture DrawButton() {
  Picture p(200, 80);
  Fill(p, RoundedBox(0, 0, 200, 80, 16), {70, 40, 20, 255});
  Fill(p, RoundedBox(3, 3, 194, 74, 13), {205, 95, 28, 255});
  // This face is 10 pixels shorter than the one beneath, so a darker lip stays visible from y 67
  // to 77.
  Fill(p, RoundedBox(3, 3, 194, 64, 13), {246, 142, 42, 255});
  Fill(p, RoundedBox(14, 9, 172, 12, 6), {255, 196, 120, 255});
  return p;
}

Picture DrawSoundIcon(bool on) {
  Picture p(64, 64);
  Shape speaker = Polygon({{10, 24}, {20, 24}, {34, 12}, {34, 52}, {20, 40}, {10, 40}});
  Fill(p, Grow(speaker, 3), kDark);
  Fill(p, speaker, kWhite);
  if (on) {
    // Both rings share a centre at x 34, and the cut at 39 leaves only their right-hand arcs. The
    // larger reaches 34 + 21 + 2.5 = 57.5, so its 2 pixel outline still fits the 64 pixel canvas.
    Shape waves = Intersect(Union(Ring({34, 32}, 11, 2.5f), Ring({34, 32}, 21, 2.5f)), RightOf(39));
    Fill(p, Grow(waves, 2), kDark);
    Fill(p, waves, kWhite);
  } else {
    Shape cross = Strokes({{{41, 23}, {57, 41}}, {{57, 23}, {41, 41}}}, 3);
    Fill(p, Grow(cross, 2), kDark);
    Fill(p, cross, {230, 60, 50, 255});
  }
  return p;
}

Picture DrawFlame() {
  Picture p(48, 64);
  auto drop = [](float bottom, float top, float r) {
    // The triangle's base lies 2 pixels above the circle's centre, inside the circle, so the two
    // parts overlap without a seam.
    return Union(Circle({24, bottom}, r), Polygon({{24 - r, bottom - 2}, {24, top}, {24 + r, bottom - 2}}));
  };
  Fill(p, drop(46, 2, 16), {240, 80, 30, 255});
  Fill(p, drop(50, 18, 11), {255, 160, 40, 255});
  Fill(p, drop(53, 33, 6), {255, 236, 130, 255});
  return p;
}

Picture DrawMedal() {
  Picture p(88, 88);
  Fill(p, Circle({44, 44}, 41), {150, 100, 20, 255});
  Fill(p, Circle({44, 44}, 38), {240, 190, 50, 255});
  Fill(p, Ring({44, 44}, 31, 1.5f), {196, 146, 32, 255});
  // The star's centre is one pixel below the disc's, as it reaches 21 pixels up but only about 17
  // down.
  Fill(p, Star({44, 45}, 21, 8.5f), {255, 242, 160, 255});
  return p;
}

// A red tag with NEW written in strokes.
Picture DrawNewBest() {
  Picture p(72, 32);
  Fill(p, RoundedBox(0, 0, 72, 32, 8), {150, 30, 30, 255});
  Fill(p, RoundedBox(2, 2, 68, 28, 6), {226, 56, 50, 255});
  // Three strokes for N, four for E and four for W; the round ends hide the joints.
  Shape letters = Strokes({{{10, 24}, {10, 8}}, {{10, 8}, {21, 24}}, {{21, 24}, {21, 8}},
                           {{29, 8}, {29, 24}}, {{29, 8}, {38, 8}}, {{29, 16}, {36, 16}},
                           {{29, 24}, {38, 24}},
                           {{45, 8}, {49, 24}}, {{49, 24}, {54, 12}}, {{54, 12}, {59, 24}},
                           {{59, 24}, {63, 8}}},
                          1.6f);
  Fill(p, letters, kWhite);
  return p;
}

// A hand tapping, with rings over the finger tip.
Picture DrawTapHint() {
  Picture p(120, 110);
  // The finger's round tip tops out at 32 - 8 = 24, so the cut keeps just the arcs above it.
  Shape rings = Intersect(Union(Ring({60, 30}, 14, 2), Ring({60, 30}, 25, 2)), Above(24));
  Shape hand = Union(Union(Segment({60, 32}, {60, 68}, 8), RoundedBox(42, 60, 40, 44, 12)),
                     Segment({45, 78}, {34, 64}, 7));
  Fill(p, rings, {255, 255, 255, 230});
  Fill(p, Grow(hand, 3), {60, 60, 60, 255});
  Fill(p, hand, kWhite);
  return p;
}

}  // namespace engine::art
