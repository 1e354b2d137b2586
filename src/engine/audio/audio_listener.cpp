/*
 * Holds the process-wide master volume and pause flag, which a backend set later reads back
 * through the getters.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_backend.h"

namespace engine {
namespace {

float masterVolume = 1;
bool paused = false;

}  // namespace

float AudioListener::volume() { return masterVolume; }

void AudioListener::SetVolume(float volume) {
  // Clamped before it is stored, so 1.5 is kept and sent as 1.
  masterVolume = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend::Current().SetMasterVolume(masterVolume);
}

bool AudioListener::pause() { return paused; }

void AudioListener::SetPause(bool pause) {
  paused = pause;
  AudioBackend::Current().SetPaused(paused);
}

}  // namespace engine
