#include "engine/audio/audio_backend.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/headless_audio_backend.h"

namespace engine {
namespace {

HeadlessAudioBackend& Silent() {
  static HeadlessAudioBackend silent;
  return silent;
}

AudioBackend* current = nullptr;

}  // namespace

AudioBackend& AudioBackend::Current() { return current ? *current : Silent(); }

void AudioBackend::SetCurrent(AudioBackend* backend) {
  current = backend;
  Current().SetMasterVolume(AudioListener::volume());
}

}  // namespace engine
