#include "engine/render/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& problem) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    problem = std::string("no picture to read: ") + SDL_GetError();
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    problem = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                 surface->pitch) == 0 &&
            IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) problem = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
