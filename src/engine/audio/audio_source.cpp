/*
 * Turns play and stop requests into backend calls keyed by the source's id. Whether the main clip
 * still plays is worked out from its start time and length, without asking the backend.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_backend.h"
#include "engine/core/time.h"

namespace engine {

int AudioSource::NextId() {
  // Ids start at 1; the mixer backend uses 0 for a channel without a source.
  static int next = 0;
  return ++next;
}

AudioSource::AudioSource(const AudioSource& other)
    : Cloneable<AudioSource>(other), clip(other.clip), volume(other.volume) {}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
  if (clip.empty() || !isActiveAndEnabled()) return;
  AudioBackend::Current().PlayClip(id_, clip, volume, false);
  playing_ = true;
  startedAt_ = Time::realtimeSinceStartup();
  playingLength_ = clip.length;
}

void AudioSource::Stop() {
  playing_ = false;
  AudioBackend::Current().StopSource(id_);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (shot.empty() || !isActiveAndEnabled()) return;
  // The playing state is left alone, so isPlaying() does not count one-shots.
  AudioBackend::Current().PlayClip(id_, shot, volume * volumeScale, true);
}

bool AudioSource::isPlaying() const {
  return playing_ && Time::realtimeSinceStartup() - startedAt_ < playingLength_;
}

}  // namespace engine
