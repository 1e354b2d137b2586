/*
 * Places text boxes against an anchor, draws laid-out lines as glyph runs or as one inked texture,
 * and limits the renderer to a clip rectangle.
 */
#include "engine/render/sdl/draw_context.h"

#include <cmath>

#include "engine/render/sdl/quad_drawing.h"

namespace engine {

SDL_FPoint PlaceText(TextAlignment alignment, Rect anchor, float width, float height) {
  int a = static_cast<int>(alignment);
  // The alignment's number is read as row * 3 + column, so its enum must keep that order: 5 gives
  // column 2, row 1.
  int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
  // A point anchor works too: with width 0 and column 1, the text moves left by half its width.
  float x = anchor.x + (anchor.width - width) * column / 2.0f;
  float y = anchor.y + (anchor.height - height) * row / 2.0f;
  return {std::round(x), std::round(y)};
}

void DrawText(const DrawContext& context, const TextTextures::Line& line, SDL_FPoint topLeft,
              SDL_Color tint) {
  if (line.run) {
    DrawGlyphRun(context.renderer, *line.run, topLeft, tint);
    return;
  }
  const TextureInfo& ink = line.ink;
  Placement at{{topLeft.x + static_cast<float>(line.left), topLeft.y + static_cast<float>(line.top),
                static_cast<float>(ink.width), static_cast<float>(ink.height)}};
  DrawTexture(context.renderer, ink, at, tint);
}

void ClipTo(SDL_Renderer* renderer, Rect area) {
  SDL_Rect clip{static_cast<int>(std::floor(area.x)), static_cast<int>(std::floor(area.y)),
                static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height))};
  SDL_RenderSetClipRect(renderer, &clip);
}

}  // namespace engine
