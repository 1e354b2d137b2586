#pragma once
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

// Plays clips on a channel of its own through the current audio backend. Only a live source
// (enabled, on an active object) plays; disabling it stops its sounds.
class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioClip clip;
  float volume = 1;

  AudioSource() = default;
  AudioSource(const AudioSource& other);  // the copy is silent, on a channel of its own

  void OnDisable() override;

  void Play();  // clip from its start; a clip that was playing restarts
  void Stop();  // the clip and the one-shots
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);  // overlaps what plays
  // The clip started by Play() is still playing, by real time against its length.
  bool isPlaying() const;
  int id() const { return id_; }

 private:
  static int NextId();

  int id_ = NextId();
  bool playing_ = false;
  double startedAt_ = 0;
  float playingLength_ = 0;
};

}  // namespace engine
