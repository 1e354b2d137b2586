#pragma once
#include <SDL.h>

#include <cstddef>

namespace engine {

// The pixels of row Y of S, a surface of 32 bits a pixel.
inline Uint32* SurfaceRow(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
}

}  // namespace engine
