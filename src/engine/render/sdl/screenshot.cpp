/*
 * Reads the renderer's current output into memory and hands it to WritePng; it has to run before
 * the frame is presented, as SdlWindow::Present does.
 */
#include "engine/render/sdl/screenshot.h"

#include <SDL.h>

#include <vector>

#include "engine/render/sdl/png_file.h"

namespace engine {

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& problem) {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    problem = std::string("no picture to read: ") + SDL_GetError();
    return false;
  }
  // Rows are packed without padding, width * 4 bytes each, which is the layout WritePng steps
  // through.
  std::vector<Uint8> rgba(static_cast<std::size_t>(width) * height * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
    problem = SDL_GetError();
    return false;
  }
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no see-through pixels
  return WritePng(path, width, height, rgba.data(), problem);
}

}  // namespace engine
