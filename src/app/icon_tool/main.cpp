// hoverbirds-icon SIZE PATH: writes the game's desktop icon, SIZE x SIZE pixels, as a PNG file.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/render/sdl/art/drawings.h"
#include "engine/render/sdl/png_file.h"

int main(int argc, char** argv) {
  int size = 0;
  // With a wrong number of arguments the size stays 0, which the range check below turns into the
  // usage message.
  if (argc == 3) {
    try {
      size = std::stoi(argv[1]);
    } catch (const std::exception&) {
      // Text without a number, or one too large for an int, joins the same path.
      size = 0;
    }
  }
  if (size < 16 || size > 1024) {
    std::fputs("usage: hoverbirds-icon SIZE PATH (SIZE from 16 to 1024 pixels)\n", stderr);
    return 2;
  }
  const engine::art::Picture icon = engine::art::DrawAppIcon(size);
  std::string problem;
  if (!engine::WritePng(argv[2], size, size, reinterpret_cast<const std::uint8_t*>(icon.data()),
                        problem)) {
    std::fprintf(stderr, "hoverbirds-icon: %s: %s\n", argv[2], problem.c_str());
    // 1 means the file was not written, 2 that the arguments were bad.
    return 1;
  }
  return 0;
}
