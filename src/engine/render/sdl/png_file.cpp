/*
 * Encodes an RGBA buffer to a PNG file row by row, with one cleanup path for success and for
 * libpng errors.
 */
#include "engine/render/sdl/png_file.h"

#include <png.h>

#include <cstdio>

namespace engine {

// Through libpng, which the font library loads anyway.
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
              std::string& problem) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    problem = "cannot open the file";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // On an error libpng jumps back here with a nonzero value, which makes ok false and skips to the
  // cleanup.
  bool ok = info && !setjmp(png_jmpbuf(png));
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
      png_write_row(png, rgba + static_cast<std::size_t>(y) * width * 4);
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(&png, &info);
  // The close comes first in the test so that it runs even after a failure; it can also report
  // buffered data that could not be written.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) problem = "cannot write the PNG data";
  return ok;
}

}  // namespace engine
