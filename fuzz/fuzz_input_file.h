#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// A scratch folder of this fuzzing process, in memory where the system has one, for the
// inputs that the code under test reads from a file.
inline const std::filesystem::path& FuzzScratch() {
  static const std::filesystem::path dir = [] {
    std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::filesystem::path mine = base / ("hb-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(mine);
    std::filesystem::create_directories(mine);
    return mine;
  }();
  return dir;
}

// Empties the scratch folder and writes DATA to FILE in it; gives its path.
inline std::string WriteFuzzInput(const char* file, const std::uint8_t* data, std::size_t size) {
  for (auto& entry : std::filesystem::directory_iterator(FuzzScratch()))
    std::filesystem::remove_all(entry.path());
  std::string path = (FuzzScratch() / file).string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  return path;
}
