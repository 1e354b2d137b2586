/*
 * Turns a PNG into a flat, row-by-row array of colours to be counted by likeness, parses JSON
 * files, and builds the sanitizer environment for a renderer.
 */
#include "screenshot_reader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

// Sums the three channels' differences: {250, 10, 0} against {255, 0, 0} gives 15, so Count's
// tolerance is shared between the channels.
int Distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Shot::Shot(const fs::path& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return;
  // Fixes the byte order as red, green, blue, alpha whatever the PNG's format; the 4 * x indexing
  // relies on it.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  width = rgba->w;
  height = rgba->h;
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < width; ++x) pixels.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2]});
  }
  SDL_FreeSurface(rgba);
}

int Shot::Count(Rgb colour, int tolerance, int x0, int y0, int x1, int y1) const {
  int n = 0;
  // An empty Shot or a rectangle outside the picture counts 0.
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x)
      n += Distance(at(x, y), colour) <= tolerance;
  }
  return n;
}

nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  // Throws when the file is missing or malformed.
  return nlohmann::json::parse(in);
}

std::map<std::string, std::string> SanitizerSettings(const std::string& renderer) {
  // From the folder CMake names: __FILE__ may be relative (a compiler cache rewrites it).
  fs::path suppressions = fs::path(HB_TESTS_DIR) / "desktop" / "lsan.supp";
  return {{"LSAN_OPTIONS", "suppressions=" + suppressions.string() + ":print_suppressions=0"},
          {"ASAN_OPTIONS", renderer == "software" ? "" : "detect_leaks=0"}};
}
