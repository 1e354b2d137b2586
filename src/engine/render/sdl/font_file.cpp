/*
 * Lets SDL_ttf read a font through a small cache of file blocks. OpenSize wraps the file in an
 * SDL_RWops whose callbacks each find their own Reading, so several fonts share one descriptor and
 * one set of blocks while keeping separate positions. The file is read with pread, which leaves
 * the descriptor's own offset alone. Open must succeed before OpenSize can give a font.
 */
#include "engine/render/sdl/font_file.h"

#include <SDL_rwops.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// One font's reading of the file: where it is at.
struct Reading {
  FontFile* file;
  Sint64 at;
};

Reading& ReadingOf(SDL_RWops* rw) { return *static_cast<Reading*>(rw->hidden.unknown.data1); }

Sint64 SizeOf(SDL_RWops* rw) { return ReadingOf(rw).file->size(); }

Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
  Reading& r = ReadingOf(rw);
  const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? r.at : r.file->size();
  // Only a place before the start is refused; one past the end is kept, and Read then finds no
  // bytes there.
  if (from + offset < 0) return SDL_SetError("seek before the start of the font");
  r.at = from + offset;
  return r.at;
}

size_t ReadInto(SDL_RWops* rw, void* bytes, size_t size, size_t count) {
  if (size == 0) return 0;
  Reading& r = ReadingOf(rw);
  const std::size_t n = r.file->Read(r.at, bytes, size * count);
  r.at += static_cast<Sint64>(n);
  // Only whole items count, though the position moves by bytes: 10 bytes read in items of 4 return
  // 2 and move it by 10.
  return n / size;
}

size_t RefuseWrite(SDL_RWops*, const void*, size_t, size_t) {
  SDL_SetError("a font is not written");
  return 0;
}

int Close(SDL_RWops* rw) {
  // The Reading belongs to this RWops alone; the FontFile stays open for the other fonts.
  delete &ReadingOf(rw);
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

FontFile::~FontFile() {
  if (fd_ >= 0) close(fd_);
}

bool FontFile::Open(const std::string& path, std::string& problem) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || fstat(fd, &info) != 0) {
    problem = "cannot read the font " + path + ": " + std::strerror(errno);
    if (fd >= 0) close(fd);
    return false;
  }
  // The former file is closed only now, so a failed Open leaves it in use.
  if (fd_ >= 0) close(fd_);
  fd_ = fd;
  size_ = info.st_size;
  path_ = path;
  // The blocks may hold the former file's bytes; -1 matches no block start, as those are multiples
  // of 4096 from 0 up.
  for (Block& b : blocks_) b.start = -1;
  return true;
}

TTF_Font* FontFile::OpenSize(int pixelSize) {
  if (fd_ < 0) return nullptr;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->size = SizeOf;
  rw->seek = Seek;
  rw->read = ReadInto;
  rw->write = RefuseWrite;
  rw->close = Close;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = new Reading{this, 0};
  // The 1 hands the RWops to SDL_ttf, which closes it with the font or when opening fails, and so
  // frees the Reading.
  return TTF_OpenFontIndexRW(rw, 1, pixelSize, 0);
}

std::size_t FontFile::Read(Sint64 at, void* bytes, std::size_t n) {
  auto* into = static_cast<unsigned char*>(bytes);
  std::size_t done = 0;
  while (done < n && at < size_) {
    const std::size_t left = n - done;
    // Reading 10000 bytes at 4000 takes 96 from the first block, then asks for the other 9904
    // directly at 4096.
    if (left >= kBlockBytes && at % static_cast<Sint64>(kBlockBytes) == 0) {
      const ssize_t got = pread(fd_, into + done, left, at);  // a whole table: past the blocks
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
      at += got;
      continue;
    }
    const Block& block = BlockAt(at);
    const std::size_t offset = static_cast<std::size_t>(at - block.start);
    // A failed or short read leaves the block without this byte; stopping here keeps the loop from
    // running on without progress.
    if (offset >= block.length) break;
    const std::size_t take = std::min(left, block.length - offset);
    std::memcpy(into + done, block.bytes.data() + offset, take);
    done += take;
    at += static_cast<Sint64>(take);
  }
  return done;
}

const FontFile::Block& FontFile::BlockAt(Sint64 at) {
  const Sint64 start = at - at % static_cast<Sint64>(kBlockBytes);
  ++reads_;
  auto kept = std::find_if(blocks_.begin(), blocks_.end(), [&](const Block& b) { return b.start == start; });
  if (kept == blocks_.end()) {
    // Blocks not used yet have lastUsed 0, so they are filled before one in use is replaced.
    kept = std::min_element(blocks_.begin(), blocks_.end(),
                            [](const Block& a, const Block& b) { return a.lastUsed < b.lastUsed; });
    const ssize_t got = pread(fd_, kept->bytes.data(), kBlockBytes, start);
    kept->start = start;
    kept->length = got > 0 ? static_cast<std::size_t>(got) : 0;
  }
  kept->lastUsed = reads_;
  return *kept;
}

}  // namespace engine
