#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Writes WIDTH x HEIGHT pixels of 4 bytes (R, G, B, A), rows from the top, as a PNG file at
// PATH; false with the PROBLEM.
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba,
              std::string& problem);

}  // namespace engine
