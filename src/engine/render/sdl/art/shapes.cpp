/*
 * Builds shapes as closures that return a point's signed distance from an outline, with
 * combinators that wrap such closures in new ones. Nothing is drawn until Fill samples the
 * finished closure, at block centres first and then at pixel centres, and turns distance into
 * blending coverage. Fill's block test needs a distance that never changes faster than the point
 * moves; min, max, a constant offset and a rotation all preserve that.
 */
#include "engine/render/sdl/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::art {
namespace {

float Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
float Length(Point p) { return std::sqrt(Dot(p, p)); }

}  // namespace

Shape Circle(Point centre, float radius) {
  return [=](Point p) { return Length(Sub(p, centre)) - radius; };
}

Shape Ellipse(Point centre, float rx, float ry) {
  return [=](Point p) {
    Point q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
    // Exact only for a circle. Scaling by the smaller radius keeps the slope at or below 1: with
    // radii 20 and 10, a point 25 along x gives 0.25 * 10 = 2.5, not the true 5.
    return (Length(q) - 1) * std::min(rx, ry);
  };
}

Shape RoundedBox(float x, float y, float width, float height, float radius) {
  Point centre{x + width / 2, y + height / 2};
  // The core box is shrunk by the radius, which the distance subtracts again to round the corners,
  // so the radius must not exceed half the shorter side.
  Point half{width / 2 - radius, height / 2 - radius};
  return [=](Point p) {
    Point q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
    Point outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape Segment(Point a, Point b, float halfWidth) {
  return [=](Point p) {
    Point pa = Sub(p, a), ba = Sub(b, a);
    float len2 = Dot(ba, ba);
    // A segment of no length keeps t at 0 and becomes a dot around A.
    float t = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0;
    return Length({pa.x - ba.x * t, pa.y - ba.y * t}) - halfWidth;
  };
}

Shape Star(Point c, float outer, float inner) {
  std::vector<Point> corners;
  for (int i = 0; i < 10; ++i) {
    // Starts at -90 degrees, which is up because y grows downwards, and steps 36 degrees between
    // outer and inner corners.
    float r = i % 2 ? inner : outer, a = -1.5707963f + i * 0.62831853f;
    corners.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return Polygon(std::move(corners));
}

Shape Polygon(std::vector<Point> v) {
  return [v = std::move(v)](Point p) {
    float d = Dot(Sub(p, v[0]), Sub(p, v[0]));
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
      Point e = Sub(v[j], v[i]), w = Sub(p, v[i]);
      // Divides by the squared edge length, so neighbouring corners must differ, the last and
      // first included.
      float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
      Point b{w.x - e.x * t, w.y - e.y * t};
      d = std::min(d, Dot(b, b));
      // One bound includes equality and the other does not, so a ray through a shared corner is
      // not counted twice; each crossing flips the sign.
      bool up = p.y >= v[i].y, down = p.y < v[j].y, left = e.x * w.y > e.y * w.x;
      if ((up && down && left) || (!up && !down && !left)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

Shape Ring(Point centre, float radius, float halfWidth) {
  return [=](Point p) { return std::abs(Length(Sub(p, centre)) - radius) - halfWidth; };
}

Shape Union(Shape a, Shape b) {
  return [=](Point p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
  return [=](Point p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](Point p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape s, float by) {
  return [=](Point p) { return s(p) - by; };
}

Shape Rotate(Shape s, Point centre, float degrees) {
  // The sampled point is turned backwards, which turns the shape clockwise on screen for positive
  // degrees.
  float r = -degrees * 3.14159265f / 180, c = std::cos(r), sn = std::sin(r);
  return [=](Point p) {
    Point d = Sub(p, centre);
    return s({centre.x + d.x * c - d.y * sn, centre.y + d.x * sn + d.y * c});
  };
}

void Fill(Picture& picture, const Shape& shape, Rgba colour) {
  Fill(picture, shape, [colour](Point) { return colour; });
}

// Shapes change by at most one pixel of distance per pixel moved, so a block whose centre is
// far enough outside is skipped whole, and one far enough inside needs no edge test.
void Fill(Picture& picture, const Shape& shape, const Paint& paint) {
  constexpr int kBlock = 8;
  // About 6.16: half a block's diagonal, 5.66, plus the half pixel over which the edge fades.
  constexpr float kReach = kBlock * 0.7072f + 0.5f;
  for (int by = 0; by < picture.height(); by += kBlock) {
    for (int bx = 0; bx < picture.width(); bx += kBlock) {
      float d = shape({bx + kBlock / 2.0f, by + kBlock / 2.0f});
      if (d > kReach) continue;
      bool inside = d < -kReach;
      for (int y = by; y < std::min(by + kBlock, picture.height()); ++y) {
        for (int x = bx; x < std::min(bx + kBlock, picture.width()); ++x) {
          Point centre{x + 0.5f, y + 0.5f};
          // A centre on the edge gets 0.5, one 0.2 outside gets 0.3, and one half a pixel inside
          // is full.
          float coverage = inside ? 1 : std::clamp(0.5f - shape(centre), 0.0f, 1.0f);
          if (coverage > 0) picture.Blend(x, y, paint(centre), coverage);
        }
      }
    }
  }
}

}  // namespace engine::art
