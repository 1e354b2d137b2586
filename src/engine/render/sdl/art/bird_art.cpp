/*
 * Paints the bird from simple shapes in layers, each covering what lies under it. PaintBird sets
 * out the parts on a fixed grid and passes them through a Placement, so one layout serves the
 * sprite of DrawBird and a bird of another size on a larger picture.
 */
#include "engine/render/sdl/art/drawings.h"
#include "engine/render/sdl/art/shapes.h"

namespace engine::art {
namespace {

constexpr Rgba kOutline{45, 32, 40, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{20, 20, 25, 255};
constexpr Rgba kBeakTop{250, 125, 40, 255};
constexpr Rgba kBeakBottom{225, 90, 30, 255};

// Shapes drawn on the bird's own 68 x 48 grid, placed at AT and scaled by SCALE.
struct Placement {
  Point at;
  float scale;
  Shape operator()(Shape s) const {
    // Maps a picture point back to the grid, then multiplies the shape's result by the scale to
    // bring it back to picture pixels. With at (10, 10) and scale 0.5, point (20, 15) asks the
    // shape about (20, 10). The scale must not be zero.
    return [s = std::move(s), at = at, k = scale](Point q) {
      return s({(q.x - at.x) / k, (q.y - at.y) / k}) * k;
    };
  }
};

void Outlined(Picture& p, const Placement& place, const Shape& s, Rgba colour,
              float outline = 2.5f) {
  // The grown shape goes first, so that only its rim still shows around the fill.
  Fill(p, place(Grow(s, outline)), kOutline);
  Fill(p, place(s), colour);
}

Shape Wing(int frame) {
  switch (frame) {
    case 0: return Rotate(Ellipse({16, 17}, 10, 6.5f), {16, 17}, 25);
    case 2: return Rotate(Ellipse({16, 32}, 10, 6.5f), {16, 32}, -25);
    default: return Ellipse({15, 25}, 11, 6);
  }
}

}  // namespace

void PaintBird(Picture& p, Rgba body, int wingFrame, Point at, float scale) {
  const Placement place{at, scale};
  Outlined(p, place, Ellipse({33, 25}, 25, 20), body);
  Fill(p, place(Ellipse({37, 36}, 16, 7)), Mix(body, kWhite, 0.45f));
  Outlined(p, place, Circle({47, 15}, 8.5f), kWhite, 2);
  Fill(p, place(Circle({50, 15}, 3.5f)), kBlack);
  Outlined(p, place, RoundedBox(49, 30, 15, 6, 3), kBeakBottom, 2);
  Outlined(p, place, RoundedBox(51, 24, 16, 7, 3.5f), kBeakTop, 2);
  Outlined(p, place, Wing(wingFrame), Mix(body, kWhite, 0.35f), 2);
}

// 68 x 48, facing right; the middle of the body is the plain body colour.
Picture DrawBird(Rgba body, int wingFrame) {
  Picture p(68, 48);
  PaintBird(p, body, wingFrame, {0, 0}, 1);
  return p;
}

}  // namespace engine::art
