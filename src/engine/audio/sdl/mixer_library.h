#pragma once
#include <SDL.h>

#include <string>

struct Mix_Chunk;

namespace engine {

// The SDL2_mixer calls the game makes. On the desktop the library is loaded when sound first
// opens, not with the program: it brings two dozen libraries of its own (several megabytes, and
// time) that the first frames do not need. A page links it in.
struct MixerLibrary {
  int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunkSize);
  void (*CloseAudio)();
  int (*AllocateChannels)(int channels);
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int freeSource);
  void (*FreeChunk)(Mix_Chunk* chunk);
  int (*HaltChannel)(int channel);
  int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
  int (*Playing)(int channel);
  void (*Pause)(int channel);
  void (*Resume)(int channel);
  int (*Volume)(int channel, int volume);
  int (*MasterVolume)(int volume);

  // The library, loaded on the first call (from any thread) and kept; null with the PROBLEM.
  static const MixerLibrary* Get(std::string& problem);
};

}  // namespace engine
