/*
 * Checks that FontFile gives back a file's exact bytes for reads of varied position and length,
 * and that a failed open is reported. ScratchFile writes generated bytes to disk and keeps a copy
 * in memory, against which the first test compares each read.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/sdl/font_file.h"

namespace {

// A file of BYTES pseudo-random bytes, and the bytes.
struct ScratchFile {
  explicit ScratchFile(std::size_t bytes) {
    path = std::filesystem::temp_directory_path() / ("hb-font-file-" + std::to_string(getpid()));
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < bytes; ++i) {
      x = x * 1664525u + 1013904223u;
      // The top byte is taken because the low bits of such a generator repeat in short cycles.
      content.push_back(static_cast<char>(x >> 24));
    }
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  ~ScratchFile() { std::filesystem::remove(path); }
  std::filesystem::path path;
  std::vector<char> content;
};

// Reads within a block, across blocks, of whole blocks and more, at and past the end, and enough
// places that the kept blocks are replaced many times: each gives the file's own bytes.
TEST(FontFile, ReadsGiveTheFilesBytesWhereverTheyFall) {
  const ScratchFile file(4096 * 90 + 123);
  engine::FontFile font;
  std::string problem;
  ASSERT_TRUE(font.Open(file.path.string(), problem)) << problem;
  EXPECT_EQ(font.size(), static_cast<Sint64>(file.content.size()));
  struct Case {
    Sint64 at;
    std::size_t n;
  };
  std::vector<Case> cases = {{0, 4}, {4090, 12}, {8192, 4096 * 5}, {8000, 4096 * 3}, {0, file.content.size()},
                             {static_cast<Sint64>(file.content.size()) - 10, 50},
                             {static_cast<Sint64>(file.content.size()), 8}};
  // A step of 4173 moves the start 77 bytes further within its 4096 each time, so some of these
  // reads cross a multiple of 4096.
  for (Sint64 at = 7; at < static_cast<Sint64>(file.content.size()); at += 4096 + 77) cases.push_back({at, 300});
  for (const Case& c : cases) {
    std::vector<char> got(c.n, 0);
    const std::size_t n = font.Read(c.at, got.data(), c.n);
    // A read of 50 placed 10 bytes before the end gives 10, and one at the end gives 0. No case
    // may start past the end, where this subtraction would wrap.
    const std::size_t there = std::min<std::size_t>(c.n, file.content.size() - static_cast<std::size_t>(c.at));
    ASSERT_EQ(n, there) << "at " << c.at;
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(n), file.content.begin() + c.at))
        << "at " << c.at << ", " << c.n << " bytes";
  }
}

TEST(FontFile, AMissingFileIsAProblemNamingIt) {
  engine::FontFile font;
  std::string problem;
  EXPECT_FALSE(font.Open("/nonexistent/font.ttf", problem));
  EXPECT_NE(problem.find("/nonexistent/font.ttf"), std::string::npos) << problem;
  EXPECT_EQ(font.OpenSize(16), nullptr);
}

}  // namespace
