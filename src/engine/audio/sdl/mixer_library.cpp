/*
 * Fills a table of SDL2_mixer function pointers once and hands the same table to every caller. A
 * web page takes the addresses of linked functions, while other builds look each one up by name in
 * the shared library. The table is complete or absent: one failed lookup gives no table.
 */
#include "engine/audio/sdl/mixer_library.h"

#include <SDL_mixer.h>

#include <optional>

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__

std::optional<MixerLibrary> Load(std::string&) {
  // The order must follow the struct's fields: Pause and Resume share a type, so a swap would
  // still compile.
  return MixerLibrary{&Mix_OpenAudio, &Mix_CloseAudio,  &Mix_AllocateChannels, &Mix_LoadWAV_RW,
                      &Mix_FreeChunk, &Mix_HaltChannel, &Mix_PlayChannelTimed, &Mix_Playing,
                      &Mix_Pause,     &Mix_Resume,      &Mix_Volume,           &Mix_MasterVolume};
}

#else

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The function NAME of LIBRARY into CALL; false when the library has none.
template <class Call>
bool Take(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
  return call != nullptr;
}

std::optional<MixerLibrary> Load(std::string& problem) {
  void* library = SDL_LoadObject(kLibrary);  // kept for the life of the program
  if (!library) {
    problem = SDL_GetError();
    return std::nullopt;
  }
  MixerLibrary m{};
  // The chain stops at the first function not found, so SDL's error text below is about that one.
  if (Take(library, "Mix_OpenAudio", m.OpenAudio) &&
      Take(library, "Mix_CloseAudio", m.CloseAudio) &&
      Take(library, "Mix_AllocateChannels", m.AllocateChannels) &&
      Take(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
      Take(library, "Mix_FreeChunk", m.FreeChunk) &&
      Take(library, "Mix_HaltChannel", m.HaltChannel) &&
      Take(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
      Take(library, "Mix_Playing", m.Playing) && Take(library, "Mix_Pause", m.Pause) &&
      Take(library, "Mix_Resume", m.Resume) && Take(library, "Mix_Volume", m.Volume) &&
      Take(library, "Mix_MasterVolume", m.MasterVolume)) {
    return m;
  }
  problem = std::string(kLibrary) + ": " + SDL_GetError();
  return std::nullopt;
}

#endif

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string& problem) {
  static std::string why;
  // Initialised once, even with several threads calling. A failure is remembered too: later calls
  // get the same reason without another try.
  static const std::optional<MixerLibrary> library = Load(why);
  if (!library) problem = why;
  return library ? &*library : nullptr;
}

}  // namespace engine
