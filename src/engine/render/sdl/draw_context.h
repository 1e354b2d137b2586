#pragma once
#include <SDL.h>

#include "engine/render/rect.h"
#include "engine/render/sdl/sprite_textures.h"
#include "engine/render/sdl/text_textures.h"
#include "engine/ui/text_alignment.h"

namespace engine {

class Scene;

// What the drawing passes of a frame share.
struct DrawContext {
  SDL_Renderer* renderer;
  SpriteTextures& sprites;
  TextTextures& texts;
};

// Where a WIDTH x HEIGHT text goes when ALIGNMENT places it against ANCHOR, a point (width and
// height 0) or a box: its top left corner.
SDL_FPoint PlaceText(TextAlignment alignment, Rect anchor, float width, float height);
void DrawText(const DrawContext& context, const TextTextures::Line& line, SDL_FPoint topLeft,
              SDL_Color tint);
void ClipTo(SDL_Renderer* renderer, Rect area);

// The main camera's view fills the whole screen (no bars to clear around it).
bool ViewCoversScreen();
// The world as the main camera sees it: its background, then sprites, quads and world text by
// sorting order (creation order among equals).
void DrawWorld(const DrawContext& context, const Scene& scene);
// The UI in UI order: images, labels and text inputs, with their canvas groups' alpha.
void DrawUi(const DrawContext& context, const Scene& scene);

}  // namespace engine
