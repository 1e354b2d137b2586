/*
 * Captures sound through SDL and hands the samples to the level detector. Open() has to succeed
 * before Listen() has any effect; while the device is unpaused, SDL calls OnSamples with each
 * filled buffer.
 */
#include "engine/audio/sdl/microphone.h"

#include <SDL.h>

#include "engine/audio/sdl/quiet_alsa.h"
#include "engine/audio/sdl/sound_presence.h"

namespace engine {

Microphone::~Microphone() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Microphone::Open(std::string& problem) {
  if (!SoundDeviceMayExist(problem)) return false;
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
    return false;
  }
  // Set before the later steps can fail, so the destructor gives the subsystem back even after an
  // unsuccessful Open().
  audioStarted_ = true;
  if (SDL_GetNumAudioDevices(1) <= 0) {
    problem = "no sound capture device";
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 16000;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = &Microphone::OnSamples;
  want.userdata = this;
  SDL_AudioSpec have{};
  // The final 0 allows no format changes: SDL converts if need be, and OnSamples can rely on mono
  // floats.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
  if (!device_) {
    problem = SDL_GetError();
    return false;
  }
  rate_ = have.freq;
  return true;
}

void Microphone::Listen(bool on) {
  if (!device_ || on == listening_) return;
  listening_ = on;
  SDL_PauseAudioDevice(device_, on ? 0 : 1);
}

// Runs on SDL's audio thread. A buffer of 512 samples arrives as 2048 bytes.
void Microphone::OnSamples(void* self, unsigned char* stream, int bytes) {
  auto* mic = static_cast<Microphone*>(self);
  mic->detector_.Feed(reinterpret_cast<const float*>(stream),
                      static_cast<std::size_t>(bytes) / sizeof(float), mic->rate_);
}

}  // namespace engine
