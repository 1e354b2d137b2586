#include "engine/audio/audio_backend.h"

#include "engine/audio/audio_listener.h"

namespace engine {
namespace {

// Used until a backend is set: plays and keeps nothing.
class SilentBackend : public AudioBackend {
 public:
  void PlayClip(int, const AudioClip&, float, bool) override {}
  void StopSource(int) override {}
  void SetMasterVolume(float) override {}
  void SetPaused(bool) override {}
};

AudioBackend* current = nullptr;

AudioBackend& Silent() {
  static AudioBackend& silent = *new SilentBackend;  // never ends: sources may stop at exit
  return silent;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return current ? *current : Silent(); }

void AudioBackend::SetCurrent(AudioBackend* backend) {
  current = backend;
  Current().SetMasterVolume(AudioListener::volume());
  Current().SetPaused(AudioListener::pause());
}

}  // namespace engine
