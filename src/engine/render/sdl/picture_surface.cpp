/*
 * Turns pictures into 32-bit SDL surfaces and makes scaled, mirrored copies of surfaces. The
 * caller owns each surface returned and must free it.
 */
#include "engine/render/sdl/picture_surface.h"

#include <algorithm>
#include <cstring>

#include "engine/render/sdl/surface_row.h"

namespace engine {
namespace {

void Mirror(SDL_Surface* s, SDL_RendererFlip flip) {
  if (flip & SDL_FLIP_HORIZONTAL) {
    for (int y = 0; y < s->h; ++y) std::reverse(SurfaceRow(s, y), SurfaceRow(s, y) + s->w);
  }
  if (flip & SDL_FLIP_VERTICAL) {
    // Going only halfway keeps rows from being swapped back: of 5 rows, 0 and 4 then 1 and 3
    // change places, and 2 stays.
    for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(SurfaceRow(s, y), SurfaceRow(s, y) + s->w, SurfaceRow(s, s->h - 1 - y));
  }
}

}  // namespace

SDL_Surface* PictureSurface(const art::Picture& picture, Uint32 format) {
  // This surface only borrows the picture's pixels, and the conversion only reads them; the
  // converted copy has its own.
  SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<art::Rgba*>(picture.data()),
                                                         picture.width(), picture.height(), 32,
                                                         picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* converted = rgba ? SDL_ConvertSurfaceFormat(rgba, format, 0) : nullptr;
  if (rgba) SDL_FreeSurface(rgba);
  return converted;
}

SDL_Surface* FittedSurface(SDL_Surface* source, int width, int height, SDL_RendererFlip flip) {
  SDL_Surface* fitted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format);
  if (!fitted) return nullptr;
  bool same = width == source->w && height == source->h;
  if (same) {
    // Rows are copied one by one because the two surfaces may have different pitches.
    for (int y = 0; y < height; ++y) std::memcpy(SurfaceRow(fitted, y), SurfaceRow(source, y), static_cast<std::size_t>(width) * 4);
  } else if (SDL_SoftStretchLinear(source, nullptr, fitted, nullptr) != 0) {
    SDL_FreeSurface(fitted);
    return nullptr;
  }
  // Mirroring works in place on the copy, so SOURCE keeps its pixels.
  Mirror(fitted, flip);
  return fitted;
}

}  // namespace engine
