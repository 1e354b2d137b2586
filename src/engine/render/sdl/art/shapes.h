#pragma once
#include <functional>
#include <vector>

#include "engine/render/sdl/art/picture.h"

namespace engine::art {

struct Point {
  float x = 0, y = 0;
};

// A shape as a signed distance in pixels from its edge: below 0 inside, above 0 outside.
using Shape = std::function<float(Point)>;
// The colour of a painted pixel, by its centre.
using Paint = std::function<Rgba(Point)>;

Shape Circle(Point centre, float radius);
Shape Ellipse(Point centre, float rx, float ry);
Shape RoundedBox(float x, float y, float width, float height, float radius);
Shape Segment(Point a, Point b, float halfWidth);  // a stroke with round ends
Shape Polygon(std::vector<Point> corners);
Shape Ring(Point centre, float radius, float halfWidth);
Shape Star(Point centre, float outer, float inner);  // five points, one straight up

Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);   // A without B
Shape Intersect(Shape a, Shape b);
Shape Grow(Shape s, float by);      // wider by BY pixels on every side: an outline under S
Shape Rotate(Shape s, Point centre, float degrees);

// Paints where SHAPE is, its edge smoothed over one pixel.
void Fill(Picture& picture, const Shape& shape, Rgba colour);
void Fill(Picture& picture, const Shape& shape, const Paint& paint);

}  // namespace engine::art
