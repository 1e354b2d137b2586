#pragma once
#include <cstddef>

// Heap allocations told apart by who asked for them, for the windowed benchmarks. Every malloc of
// the process is seen (the program that links this replaces the C library's allocator entry
// points); while counting, one made on the counting thread is ours when the innermost caller
// outside the C and C++ runtime libraries is in the program itself, SDL's when it is in SDL, and
// the graphics driver's when it is anywhere else. Allocations of other threads are counted apart.
namespace alloc_origin {

struct Counts {
  std::size_t ours = 0;
  std::size_t sdl = 0;           // on the counting thread, asked for by SDL itself
  std::size_t driver = 0;        // on the counting thread, asked for by any other library
  std::size_t otherThreads = 0;  // the driver's and the sound's own threads
};

// Counting starts on the calling thread; not reentrant. Slow: keep it out of timed frames.
void Start();
Counts Stop();
// Where in the program our allocations of the last count were made: up to MAX program-relative
// addresses (for addr2line -e PROGRAM), most frequent first, written to standard error.
void PrintOurSites(std::size_t max);

}  // namespace alloc_origin
