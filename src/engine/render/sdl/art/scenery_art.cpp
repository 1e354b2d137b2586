#include <cmath>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/sdl/art/drawings.h"
#include "engine/render/sdl/art/shapes.h"

namespace engine::art {
namespace {

constexpr float kTau = 6.28318531f;
constexpr int kSceneryWidth = 540;

// A wave that repeats CYCLES whole times across the scenery's width, so it tiles.
float Wave(int x, int cycles, float phase = 0) {
  return std::sin(kTau * cycles * x / kSceneryWidth + phase);
}

// A stable pseudo-random value in [0, 1) for N.
float Hash(int n) {
  std::uint32_t h = static_cast<std::uint32_t>(n) * 2654435761u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h % 10000) / 10000.0f;
}

// The colours that change only from row to row, worked out once a row.
struct Rows {
  std::vector<Rgba> sky, bush;
  explicit Rows(int height) {
    for (int y = 0; y < height; ++y) {
      sky.push_back(Mix({78, 192, 205, 255}, {196, 234, 232, 255}, std::min(1.0f, y / 700.0f)));
      bush.push_back(Mix({95, 190, 75, 255}, {70, 150, 55, 255}, std::clamp((y - 760) / 150.0f, 0.0f, 1.0f)));
    }
  }
};

// The skyline of one column: where the cloud bank, the city block and the bushes begin.
struct Column {
  float cloudTop, bushTop;
  int buildingTop, inBlock;  // the block's roof; the column's place in its 18-pixel block
};

// The city is 30 blocks of 18 pixels, so a whole number of them spans the width.
Column SkylineAt(int x) {
  int block = x / 18;
  return {600 + 14 * Wave(x, 3) + 9 * Wave(x, 7, 1.3f), 770 + 10 * Wave(x, 9) + 6 * Wave(x, 13, 2.1f),
          700 - static_cast<int>(40 + 80 * Hash(block)), x % 18};
}

Rgba BackgroundPixel(const Rows& rows, const Column& c, int y) {
  if (y >= c.bushTop) return rows.bush[y];
  if (c.inBlock > 0 && y >= c.buildingTop) {
    int bx = c.inBlock;
    bool window = bx >= 3 && bx < 15 && (bx - 3) % 6 < 3 && (y - c.buildingTop) % 8 >= 4 &&
                  y > c.buildingTop + 4;
    return window ? Rgba{214, 240, 226, 255} : Rgba{160, 214, 200, 255};
  }
  if (y >= c.cloudTop) return {233, 246, 242, 255};
  return rows.sky[y];
}

}  // namespace

Picture DrawPillar() {
  Picture p(104, 640);
  auto shading = [](Rgba light, Rgba dark) {
    return [=](Point q) {
      float t = std::abs(q.x / 104 - 0.3f) / 0.7f;  // brightest a third of the way across
      return Mix(light, dark, std::min(1.0f, t));
    };
  };
  Rgba outline{40, 72, 22, 255};
  Fill(p, RoundedBox(5, 40, 94, 640, 0), outline);
  Fill(p, RoundedBox(8, 40, 88, 640, 0), shading({186, 238, 104, 255}, {72, 135, 36, 255}));
  Fill(p, RoundedBox(0, 0, 104, 50, 5), outline);
  Fill(p, RoundedBox(3, 3, 98, 44, 3), shading({200, 246, 120, 255}, {80, 145, 40, 255}));
  return p;
}

// Drawn at half the size it is shown at, each pixel the mean of the four it stands for: the
// soft scenery loses little, and the texture takes a quarter of the memory.
Picture DrawBackground() {
  constexpr int kHeight = 960;
  Picture p(kSceneryWidth / 2, kHeight / 2);
  Rows rows(kHeight);
  std::vector<Column> columns;
  for (int x = 0; x < kSceneryWidth; ++x) columns.push_back(SkylineAt(x));
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      int sum[3] = {};
      for (int i = 0; i < 4; ++i) {
        Rgba c = BackgroundPixel(rows, columns[2 * x + i % 2], 2 * y + i / 2);
        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
      }
      p.at(x, y) = {static_cast<std::uint8_t>(sum[0] / 4), static_cast<std::uint8_t>(sum[1] / 4),
                    static_cast<std::uint8_t>(sum[2] / 4), 255};
    }
  }
  return p;
}

// Grass with slanted stripes (36 pixels a period, 15 periods across), then earth.
Picture DrawGround() {
  Picture p(kSceneryWidth, 120);
  for (int y = 0; y < p.height(); ++y) {
    for (int x = 0; x < p.width(); ++x) {
      Rgba c;
      if (y < 3) c = {84, 56, 71, 255};
      else if (y < 6) c = {210, 245, 130, 255};
      else if (y < 24) c = (x + y) % 36 < 18 ? Rgba{150, 225, 80, 255} : Rgba{115, 195, 58, 255};
      else if (y < 28) c = {85, 140, 40, 255};
      else if (y < 32) c = {205, 170, 90, 255};
      else c = (x / 9 + y / 9) % 2 ? Rgba{222, 216, 149, 255} : Rgba{214, 206, 138, 255};
      p.at(x, y) = c;
    }
  }
  return p;
}

Picture DrawCloud() {
  Picture p(160, 80);
  Shape puff = Union(Union(Circle({46, 48}, 24), Circle({80, 36}, 30)),
                     Union(Circle({114, 48}, 22), RoundedBox(20, 44, 120, 28, 14)));
  Fill(p, puff, [](Point q) {
    return Mix({255, 255, 255, 240}, {214, 232, 244, 240}, std::max(0.0f, (q.y - 36) / 40));
  });
  return p;
}

}  // namespace engine::art
