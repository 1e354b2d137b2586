#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A texture with what drawing needs to know of it.
struct TextureInfo {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;  // no see-through pixel: drawn without blending unless faded
  explicit operator bool() const { return texture != nullptr; }
};

// Where a picture goes on the screen: a rectangle turned clockwise by ANGLE degrees about its
// centre, mirrored as FLIP says.
struct Placement {
  SDL_FRect rect{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Whether RENDERER is SDL's own, drawing in software.
bool InSoftware(SDL_Renderer* renderer);
SDL_Color ToSdlColor(Color colour, float alpha = 1);
std::uint32_t ToArgb(Color colour);  // 0xAARRGGBB
// White at ALPHA: the tint of a picture already in its colours.
inline SDL_Color Faded(float alpha) { return ToSdlColor({1, 1, 1, 1}, alpha); }

// The texture stretched over the placement, tinted.
void DrawTexture(SDL_Renderer* renderer, const TextureInfo& texture, const Placement& placement,
                 SDL_Color tint);
// The texture repeated without end and shown once across the placement, starting at texture
// point START (in texture widths and heights from the top left; the whole part counts for
// nothing).
void DrawRepeated(SDL_Renderer* renderer, const TextureInfo& texture, const Placement& placement,
                  SDL_FPoint start, SDL_Color tint);
// Through WHITE, a white pixel tinted COLOUR, when there is one (see SpriteTextures::White).
void FillRect(SDL_Renderer* renderer, const TextureInfo& white, SDL_FRect rect, SDL_Color colour);

}  // namespace engine
