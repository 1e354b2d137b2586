#pragma once
#include <SDL_stdinc.h>

#include <array>
#include <cstddef>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The font file, from which fonts of every size are opened. They read it through a few blocks
// kept in memory: SDL's own file reading seeks and reads the file for each table, glyph and
// metric of a letter, thousands of system calls for the first screen's texts, where these
// blocks need a few dozen. (A mapping of the file would need none, but every page the fonts
// read would then count as the game's memory, beside the copies they make.)
class FontFile {
 public:
  FontFile() = default;
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  ~FontFile();  // after every font opened from it is closed

  // Opens the file at PATH; false with the PROBLEM.
  bool Open(const std::string& path, std::string& problem);
  // The font in PIXEL_SIZE, the file's first face; null (see TTF_GetError) when it cannot be.
  TTF_Font* OpenSize(int pixelSize);
  const std::string& path() const { return path_; }

  // Up to N bytes at AT into BYTES; how many there were.
  std::size_t Read(Sint64 at, void* bytes, std::size_t n);
  Sint64 size() const { return size_; }

 private:
  static constexpr std::size_t kBlockBytes = 4096;
  struct Block {
    Sint64 start = -1;
    std::size_t length = 0;
    long long lastUsed = 0;
    std::array<unsigned char, kBlockBytes> bytes;
  };
  // The block that holds the byte at AT, read if it is not kept (in place of the least used).
  const Block& BlockAt(Sint64 at);

  std::string path_;
  int fd_ = -1;
  Sint64 size_ = 0;
  std::array<Block, 32> blocks_;
  long long reads_ = 0;
};

}  // namespace engine
