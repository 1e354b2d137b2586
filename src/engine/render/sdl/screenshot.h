#pragma once
#include <string>

struct SDL_Renderer;

namespace engine {

// Writes what RENDERER has drawn so far as a PNG file at PATH; false with the PROBLEM.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& problem);

}  // namespace engine
