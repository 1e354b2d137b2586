#include "engine/render/sdl/art/art_catalogue.h"
#include "engine/render/sdl/art/drawings.h"
#include "engine/render/sdl/art/shapes.h"

namespace engine::art {
namespace {

constexpr float kGrid = 64;  // the icon is laid out on a 64 x 64 grid, then scaled

Shape Scaled(Shape s, float k) {
  return [s = std::move(s), k](Point q) { return s({q.x / k, q.y / k}) * k; };
}

}  // namespace

// A yellow bird before a pillar in a rounded square of sky over the ground.
Picture DrawAppIcon(int size) {
  Picture p(size, size);
  const float k = static_cast<float>(size) / kGrid;
  const Shape tile = RoundedBox(2, 2, 60, 60, 13);
  const auto inTile = [&](Shape s) { return Scaled(Intersect(tile, std::move(s)), k); };
  Fill(p, Scaled(Grow(tile, 1.5f), k), Rgba{40, 72, 22, 255});
  Fill(p, Scaled(tile, k), [k](Point q) {
    return Mix({78, 192, 205, 255}, {196, 234, 232, 255}, q.y / (kGrid * k));
  });
  Fill(p, inTile(RoundedBox(41, 30, 18, 40, 0)), Rgba{40, 72, 22, 255});
  Fill(p, inTile(RoundedBox(43, 34, 14, 40, 0)), Rgba{150, 220, 84, 255});
  Fill(p, inTile(RoundedBox(39, 28, 22, 8, 2)), Rgba{40, 72, 22, 255});
  Fill(p, inTile(RoundedBox(40.5f, 29.5f, 19, 5, 1.5f)), Rgba{186, 238, 104, 255});
  Fill(p, inTile(RoundedBox(0, 50, 64, 14, 0)), Rgba{222, 216, 149, 255});
  Fill(p, inTile(RoundedBox(0, 50, 64, 3.5f, 0)), Rgba{115, 195, 58, 255});
  PaintBird(p, BirdColour(0), 0, {7 * k, 13 * k}, 40 / 68.0f * k);
  return p;
}

}  // namespace engine::art
