/*
 * Looks for cheap signs of a sound device: environment variables, then the sound card directory,
 * then server sockets. The first sign found settles the answer, and the problem text is written
 * only when there is none.
 */
#include "engine/audio/sdl/sound_presence.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace engine {

#if defined(__ANDROID__) || defined(__EMSCRIPTEN__)  // a phone's sound, a page's Web Audio

bool SoundDeviceMayExist(std::string&) { return true; }

#else

namespace {

bool Exists(const std::string& path) {
  // With an error code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error);
}

// A variable that is set but empty counts as unset.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool SoundDeviceMayExist(std::string& problem) {
  if (IsSet("SDL_AUDIODRIVER") || IsSet("PULSE_SERVER") || Exists("/dev/snd")) return true;
  std::vector<std::string> sockets = {"/run/pulse/native"};
  if (IsSet("XDG_RUNTIME_DIR")) {
    std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    sockets.push_back(runtime + "/pulse/native");
    sockets.push_back(runtime + "/pipewire-0");
  }
  for (const std::string& socket : sockets) {
    if (Exists(socket)) return true;
  }
  problem = "no sound card and no sound server on this machine";
  return false;
}

#endif

}  // namespace engine
