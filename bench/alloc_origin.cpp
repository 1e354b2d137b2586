/*
 * Wraps malloc, calloc and realloc so that each call passes through Note before glibc's own
 * __libc_ function serves it. Start records where the code of the program, the runtime libraries
 * and SDL lies, then turns counting on. From then on, Classify walks the stack of each allocation
 * on the counting thread and charges it to one counter. Call Stop before PrintOurSites, which
 * sorts the shared site table in place.
 */
#include "alloc_origin.h"

#include <execinfo.h>
#include <link.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {

constexpr int kDepth = 32;
constexpr std::size_t kMaxRanges = 64;
constexpr std::size_t kMaxSites = 256;

enum class Module { kProgram, kRuntime, kSdl };  // the runtime allocates for its callers

struct Range {
  std::uintptr_t begin, end;
  Module module;
};

// Fixed-size state: the allocator itself must not allocate.
Range ranges[kMaxRanges];
std::size_t rangeCount = 0;
std::uintptr_t programBase = 0;
struct Site {
  std::uintptr_t address;
  std::size_t count;
};
Site sites[kMaxSites];
std::size_t siteCount = 0;

std::atomic<bool> counting{false};
pthread_t countingThread;
std::atomic<std::size_t> ours{0}, sdl{0}, driver{0}, otherThreads{0};
// Breaks recursion: if backtrace allocates, the nested malloc sees this flag and goes uncounted
// instead of entering Classify again.
thread_local bool inside = false;

bool IsRuntime(const char* name) {
  for (const char* lib : {"/libc.so", "/libstdc++.so", "/libgcc_s.so", "/libm.so"}) {
    if (std::strstr(name, lib)) return true;
  }
  return false;
}

int AddModule(dl_phdr_info* info, std::size_t, void*) {
  const bool program = info->dlpi_name == nullptr || info->dlpi_name[0] == '\0';
  Module module = Module::kProgram;
  if (program) {
    programBase = info->dlpi_addr;
  } else if (IsRuntime(info->dlpi_name)) {
    module = Module::kRuntime;
  } else if (std::strstr(info->dlpi_name, "/libSDL2")) {
    module = Module::kSdl;
  } else {
    // A library left out here has no range, so RangeOf returns null for its frames and Classify
    // charges the driver. Zero keeps dl_iterate_phdr going.
    return 0;
  }
  for (int i = 0; i < info->dlpi_phnum && rangeCount < kMaxRanges; ++i) {
    const auto& h = info->dlpi_phdr[i];
    // Return addresses point into code, so only loaded executable segments are kept.
    if (h.p_type != PT_LOAD || !(h.p_flags & PF_X)) continue;
    const std::uintptr_t begin = info->dlpi_addr + h.p_vaddr;
    ranges[rangeCount++] = {begin, begin + h.p_memsz, module};
  }
  return 0;
}

const Range* RangeOf(std::uintptr_t address) {
  for (std::size_t i = 0; i < rangeCount; ++i) {
    if (address >= ranges[i].begin && address < ranges[i].end) return &ranges[i];
  }
  return nullptr;
}

void NoteSite(std::uintptr_t address) {
  for (std::size_t i = 0; i < siteCount; ++i) {
    if (sites[i].address == address) {
      ++sites[i].count;
      return;
    }
  }
  // When the table is full a new address is dropped, though ours still counts it, so the printed
  // sites may add up to less.
  if (siteCount < kMaxSites) sites[siteCount++] = {address, 1};
}

// The first caller outside the runtime libraries decides; the frames before it are this
// function's, Note's and the allocator entry point's.
__attribute__((noinline)) void Classify() {
  void* frames[kDepth];
  const int depth = backtrace(frames, kDepth);
  // Both noinline attributes keep this offset right: inlining Classify or Note would shift the
  // frames and skip a real caller.
  for (int i = 3; i < depth; ++i) {
    const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
    const Range* range = RangeOf(address);
    if (!range) {
      ++driver;
    } else if (range->module == Module::kRuntime) {
      continue;
    } else if (range->module == Module::kSdl) {
      ++sdl;
    } else {
      ++ours;
      // Removing the load base gives an address that holds across runs: 0x555555556a10 with base
      // 0x555555554000 becomes 0x2a10.
      NoteSite(address - programBase);
    }
    return;
  }
  // Reached when every frame examined was the runtime's, or the stack was too short.
  ++driver;
}

__attribute__((noinline)) void Note() {
  if (!counting.load(std::memory_order_relaxed) || inside) return;
  if (!pthread_equal(pthread_self(), countingThread)) {
    ++otherThreads;
    return;
  }
  inside = true;
  Classify();
  inside = false;
}

}  // namespace

extern "C" {
// free is not replaced, since the blocks still come from glibc's heap.
void* malloc(std::size_t size) {
  Note();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  Note();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  Note();
  return __libc_realloc(p, size);
}
}

namespace alloc_origin {

void Start() {
  rangeCount = 0;
  siteCount = 0;
  // A snapshot: a library loaded later has no range and counts as driver.
  dl_iterate_phdr(AddModule, nullptr);
  void* warm[4];
  backtrace(warm, 4);  // the unwinder loads itself (and allocates) on first use
  ours = sdl = driver = otherThreads = 0;
  countingThread = pthread_self();
  // Comes last, so that the setup's own allocations are not counted and Classify finds the ranges
  // complete.
  counting = true;
}

Counts Stop() {
  counting = false;
  return {ours.load(), sdl.load(), driver.load(), otherThreads.load()};
}

void PrintOurSites(std::size_t max) {
  std::sort(sites, sites + siteCount,
            [](const Site& a, const Site& b) { return a.count > b.count; });
  for (std::size_t i = 0; i < std::min(max, siteCount); ++i) {
    std::fprintf(stderr, "our allocation site 0x%zx: %zu\n",
                 static_cast<std::size_t>(sites[i].address), sites[i].count);
  }
}

}  // namespace alloc_origin
