/*
 * Keeps the master volume in one process-wide variable, clamped before it is stored, so the
 * backend receives exactly what volume() returns.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/audio/audio_backend.h"

namespace engine {
namespace {

float masterVolume = 1;

}  // namespace

float AudioListener::volume() { return masterVolume; }

void AudioListener::SetVolume(float volume) {
  masterVolume = std::clamp(volume, 0.0f, 1.0f);
  AudioBackend::Current().SetMasterVolume(masterVolume);
}

}  // namespace engine
