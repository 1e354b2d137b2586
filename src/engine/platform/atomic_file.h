#pragma once
#include <string>

namespace engine {

// Writes TEXT to PATH through a temporary file beside it (write, flush to disk, rename), so a
// reader sees the old file or the whole new one. False with the PROBLEM on failure.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& problem);

}  // namespace engine
