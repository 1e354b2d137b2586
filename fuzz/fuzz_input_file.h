#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// One input written to FILE in a scratch folder of this process (in memory where the system
// has one), for code that reads its input from a file. The folder goes with the object, and
// with it whatever the code under test left there.
class FuzzInputFile {
 public:
  FuzzInputFile(const char* file, const std::uint8_t* data, std::size_t size) {
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    dir_ = base / ("hb-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / file).string();
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(data), size);
  }
  ~FuzzInputFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  FuzzInputFile(const FuzzInputFile&) = delete;
  FuzzInputFile& operator=(const FuzzInputFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::filesystem::path dir_;
  std::string path_;
};
