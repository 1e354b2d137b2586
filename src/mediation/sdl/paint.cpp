/*
 * Turns simple shapes and text into SDL calls for the ad painters. Upright rectangles go through
 * Fill, which sets the renderer's blend mode and draw colour and leaves them set; bars, turned
 * squares and discs become triangles with the colour in each vertex. Label measures text through
 * the context's texture cache, shrinks it if needed, and restores the clip it found.
 */
#include "mediation/sdl/paint.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mediation::paint {
namespace {

constexpr int kDiscSegments = 32;
constexpr int kSmallestText = 9;  // pixels
constexpr float kPi = 3.14159265f;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Uint8 ShadeByte(Uint8 value, float factor) {
  // The clamp comes before the narrowing cast: 200 at factor 1.6 is 320 and becomes 255, where the
  // cast alone would wrap it to 64.
  return static_cast<Uint8>(std::clamp(std::lround(value * factor), 0L, 255L));
}

SDL_Vertex Vertex(SDL_FPoint at, SDL_Color colour) { return {at, colour, {0, 0}}; }

// The quadrilateral A B C D (in turn round its edge).
void Quad(SDL_Renderer* renderer, const std::array<SDL_FPoint, 4>& corners, SDL_Color colour) {
  std::array<SDL_Vertex, 4> v;
  for (std::size_t i = 0; i < corners.size(); ++i) v[i] = Vertex(corners[i], colour);
  // Two triangles sharing the diagonal from corner 0 to corner 2. This covers the shape only when
  // the corners come in turn round the edge.
  const int order[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, nullptr, v.data(), 4, order, 6);
}

// A bar of THICKNESS from A to B.
void Bar(SDL_Renderer* renderer, SDL_FPoint a, SDL_FPoint b, float thickness, SDL_Color colour) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float length = std::hypot(dx, dy);
  // Coinciding ends have no direction, and the next line divides by the length.
  if (length <= 0) return;
  // The bar's direction turned by a right angle and scaled to half the thickness, so the bar lies
  // evenly on both sides of the line from A to B.
  float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
  Quad(renderer,
       {{{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}},
       colour);
}

}  // namespace

SDL_FRect ToFRect(const AdRect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.width),
          static_cast<float>(r.height)};
}

SDL_Color ParseColour(const std::string& text, SDL_Color fallback) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return fallback;
  // Order is alpha, red, green, blue. Alpha starts opaque because the six-digit form doesn't
  // supply it.
  Uint8 bytes[4] = {255, 0, 0, 0};
  const std::size_t count = (text.size() - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return fallback;
    // Digits fill the array from its end. "#FF0000" has three pairs, which go to places 1 to 3 and
    // leave alpha at 255; "#80FF0000" has four, starting at place 0, so alpha becomes 128. One bad
    // digit gives up the whole text for the fallback.
    bytes[4 - count + i] = static_cast<Uint8>(high * 16 + low);
  }
  return {bytes[1], bytes[2], bytes[3], bytes[0]};
}

SDL_Color Shade(SDL_Color c, float factor) {
  return {ShadeByte(c.r, factor), ShadeByte(c.g, factor), ShadeByte(c.b, factor), c.a};
}

void Fill(SDL_Renderer* renderer, SDL_FRect rect, SDL_Color colour) {
  if (rect.w <= 0 || rect.h <= 0 || colour.a == 0) return;
  SDL_SetRenderDrawBlendMode(renderer, colour.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderFillRectF(renderer, &rect);
}

void Frame(SDL_Renderer* renderer, SDL_FRect r, float t, SDL_Color colour) {
  Fill(renderer, {r.x, r.y, r.w, t}, colour);
  Fill(renderer, {r.x, r.y + r.h - t, r.w, t}, colour);
  // The sides run between the top and bottom strips, so a translucent colour isn't blended twice
  // in the corners.
  Fill(renderer, {r.x, r.y + t, t, r.h - 2 * t}, colour);
  Fill(renderer, {r.x + r.w - t, r.y + t, t, r.h - 2 * t}, colour);
}

void Disc(SDL_Renderer* renderer, SDL_FPoint centre, float radius, SDL_Color colour) {
  if (radius <= 0) return;
  // Vertex 0 is the centre and the rest lie on the rim; each segment is a triangle from the centre
  // to two neighbouring rim points.
  std::array<SDL_Vertex, kDiscSegments + 1> v;
  std::array<int, kDiscSegments * 3> order;
  v[0] = Vertex(centre, colour);
  for (int i = 0; i < kDiscSegments; ++i) {
    float a = 2 * kPi * i / kDiscSegments;
    v[i + 1] = Vertex({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, colour);
    order[3 * i] = 0;
    order[3 * i + 1] = i + 1;
    // The last segment closes the circle: for i = 31 the remainder is 0, giving rim vertex 1
    // again.
    order[3 * i + 2] = (i + 1) % kDiscSegments + 1;
  }
  SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), order.data(),
                     static_cast<int>(order.size()));
}

void TurnedSquare(SDL_Renderer* renderer, SDL_FPoint c, float half, float degrees,
                  SDL_Color colour) {
  std::array<SDL_FPoint, 4> corners;
  for (int i = 0; i < 4; ++i) {
    // The extra 45 degrees make the sides level at 0 degrees. With half = 10 the corners are about
    // 14.14 from the centre, so the first lies 10 right and 10 down.
    float a = (degrees + 45 + 90 * i) * kPi / 180;
    float r = half * std::sqrt(2.0f);
    corners[i] = {c.x + r * std::cos(a), c.y + r * std::sin(a)};
  }
  Quad(renderer, corners, colour);
}

void Cross(SDL_Renderer* renderer, SDL_FRect r, float thickness, SDL_Color colour) {
  Bar(renderer, {r.x, r.y}, {r.x + r.w, r.y + r.h}, thickness, colour);
  Bar(renderer, {r.x + r.w, r.y}, {r.x, r.y + r.h}, thickness, colour);
}

void Label(const engine::DrawContext& context, const std::string& text, int pixelSize,
           SDL_FRect rect, engine::TextAlignment alignment, SDL_Color colour) {
  if (text.empty() || rect.w <= 0 || rect.h <= 0) return;
  engine::TextTextures::Style style{std::max(1, pixelSize), false, 0, alignment, {}};
  engine::TextTextures::Line line = context.texts.Get(text, style);
  if (!line) return;
  // Too wide or tall for RECT: a smaller size that fits, down to a size still readable.
  const float fit = std::min(rect.w / line.width, rect.h / line.height);
  if (fit < 1 && style.pixelSize > kSmallestText) {
    style.pixelSize = std::max(kSmallestText, static_cast<int>(style.pixelSize * fit));
    line = context.texts.Get(text, style);
    if (!line) return;
  }
  SDL_Rect oldClip;
  SDL_RenderGetClipRect(context.renderer, &oldClip);
  // SDL reports an empty rectangle when no clip is set. Restoring the earlier clip matters because
  // DrawAdOverlay keeps one on the screen's edges for all its ads.
  const bool hadClip = !SDL_RectEmpty(&oldClip);
  engine::ClipTo(context.renderer, {rect.x, rect.y, rect.w, rect.h});
  SDL_FPoint topLeft =
      engine::PlaceText(alignment, {rect.x, rect.y, rect.w, rect.h}, static_cast<float>(line.width),
                        static_cast<float>(line.height));
  engine::DrawText(context, line, topLeft, colour);
  SDL_RenderSetClipRect(context.renderer, hadClip ? &oldClip : nullptr);
}

}  // namespace mediation::paint
