#pragma once
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct Rgb {
  int r, g, b;
};

int Distance(Rgb a, Rgb b);

// A PNG screenshot read back, pixel by pixel; empty when it cannot be read.
class Shot {
 public:
  explicit Shot(const std::filesystem::path& png);
  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  // Pixels within TOLERANCE of COLOUR in [x0, x1) x [y0, y1), clipped to the picture.
  int Count(Rgb colour, int tolerance, int x0, int y0, int x1, int y1) const;
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
};

nlohmann::json ReadJson(const std::filesystem::path& path);

// For sanitizer builds: the system libraries' blocks left at exit are not the game's. With the
// accelerated renderer, or none asked for (the game then starts OpenGL to see how it draws),
// OpenGL in software leaks from code it compiled itself, which leak reports cannot name; the same
// run with the software renderer keeps the check on the game's own code.
std::map<std::string, std::string> SanitizerSettings(const std::string& renderer);
