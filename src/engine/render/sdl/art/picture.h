#pragma once
#include <cstdint>
#include <vector>

namespace engine::art {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// The colour between A (t = 0) and B (t = 1).
Rgba Mix(Rgba a, Rgba b, float t);

// An RGBA picture with straight alpha, rows from the top, 4 bytes a pixel (R, G, B, A).
class Picture {
 public:
  Picture(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgba* data() const { return pixels_.data(); }

  // Paints COLOUR over the pixel (x, y), weighted by COVERAGE in [0, 1]; outside: nothing.
  void Blend(int x, int y, Rgba colour, float coverage);

 private:
  int width_, height_;
  std::vector<Rgba> pixels_;
};

}  // namespace engine::art
