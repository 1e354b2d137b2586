#pragma once
#include <SDL.h>

#include "engine/core/math.h"

namespace engine {

// A four-cornered area on the screen: corners top left, top right, bottom right, bottom left as
// the picture on it is seen (a mirrored or turned quad lists them mirrored or turned).
struct ScreenQuad {
  SDL_FPoint corner[4];

  static ScreenQuad FromRect(float x, float y, float width, float height);
  // The point at (s, t) across the quad, (0, 0) top left and (1, 1) bottom right.
  SDL_FPoint At(float s, float t) const;
};

SDL_Color ToSdlColor(Color colour, float alpha = 1);

// Part [u0, u1] x [v0, v1] of TEXTURE (0 .. 1 across it, v down) stretched over QUAD, tinted.
// Without a texture: the quad filled with the colour.
void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad, SDL_FRect uv,
              SDL_Color tint);
// TEXTURE repeated without end and shown once across QUAD, starting at texture point START
// (any value; the whole part counts for nothing).
void DrawRepeated(SDL_Renderer* renderer, SDL_Texture* texture, const ScreenQuad& quad,
                  SDL_FPoint start, SDL_Color tint);

}  // namespace engine
