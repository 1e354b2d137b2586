#pragma once
#include <SDL.h>

#include "engine/render/sdl/art/picture.h"

namespace engine {

// The picture as a new surface in FORMAT (32 bits a pixel), or null.
SDL_Surface* PictureSurface(const art::Picture& picture, Uint32 format);
// A new surface of SOURCE's format: SOURCE scaled smoothly to WIDTH x HEIGHT and mirrored as FLIP
// says (both ways: turned half round), or null.
SDL_Surface* FittedSurface(SDL_Surface* source, int width, int height, SDL_RendererFlip flip);

}  // namespace engine
