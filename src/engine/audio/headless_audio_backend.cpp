/*
 * Records each play request with the time and master volume in force at that moment, and counts
 * stops; Clear() empties both records but keeps the master volume.
 */
#include "engine/audio/headless_audio_backend.h"

#include "engine/core/time.h"

namespace engine {

void HeadlessAudioBackend::PlayClip(int sourceId, const AudioClip& clip, float volume,
                                    bool oneShot) {
  played_.push_back(
      {sourceId, clip.name, Time::realtimeSinceStartup(), volume, masterVolume_, oneShot});
}

void HeadlessAudioBackend::StopSource(int) { ++stops_; }

void HeadlessAudioBackend::Clear() {
  played_.clear();
  stops_ = 0;
}

}  // namespace engine
