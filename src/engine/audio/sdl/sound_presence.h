#pragma once
#include <string>

namespace engine {

// Whether a sound device can be there at all: a sound card (/dev/snd), or the socket of a
// PulseAudio or PipeWire server, or SDL_AUDIODRIVER naming a driver. Where there is none, SDL's
// search of every audio driver would only fail after a good part of a second (and a megabyte of
// sound-library state); false says so in PROBLEM.
bool SoundDeviceMayExist(std::string& problem);

}  // namespace engine
