#pragma once
#include "engine/audio/audio_clip.h"

namespace engine {

// What a sound device does for the engine. Each audio source plays on its own channel, named by
// its id: a clip played as the main sound replaces the channel's main sound; one-shots overlap
// it. Volumes are the source's own; the backend applies the master volume on top.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void PlayClip(int sourceId, const AudioClip& clip, float volume, bool oneShot) = 0;
  virtual void StopSource(int sourceId) = 0;  // the main sound and the one-shots
  virtual void SetMasterVolume(float volume) = 0;
  // Holds every sound where it is (those started while held wait too), or lets them play on.
  virtual void SetPaused(bool paused) = 0;

  // The backend in use; a silent one that keeps nothing until another is set.
  static AudioBackend& Current();
  // Takes BACKEND (not owned; nothing for the silent default) and gives it the master volume
  // and the pause.
  static void SetCurrent(AudioBackend* backend);
};

}  // namespace engine
