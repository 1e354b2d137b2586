#include "engine/audio/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace engine {

#ifdef __EMSCRIPTEN__  // a page's sound is Web Audio: no ALSA, and no libraries to load

void QuietAlsa() {}

#else

namespace {

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
  static bool done = false;
  if (done) return;
  done = true;
  // Stays loaded for the process: SDL opens the same library right after.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&IgnoreAlsaError);
  }
}

#endif

}  // namespace engine
