// Preloaded into the programs that the start-up benchmark launches: the first time a program
// presents a frame through SDL, it writes the moment (CLOCK_MONOTONIC nanoseconds) to the file
// descriptor named by HB_PRESENT_PROBE_FD. The programs themselves are unchanged.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool told = false;
  real(renderer);
  if (told) return;
  told = true;
  const char* fd = std::getenv("HB_PRESENT_PROBE_FD");
  if (!fd) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  int n = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
  if (write(std::atoi(fd), line, static_cast<std::size_t>(n)) < 0) return;
}
