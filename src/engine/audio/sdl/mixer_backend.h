#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

// Plays the game's synthesised sounds through SDL2_mixer. Each audio source has a main channel
// (a new main sound restarts it) and takes free channels for its overlapping one-shots; the
// master volume is the mixer's.
class MixerBackend : public AudioBackend {
 public:
  MixerBackend() = default;
  MixerBackend(const MixerBackend&) = delete;
  MixerBackend& operator=(const MixerBackend&) = delete;
  ~MixerBackend() override;

  // Opens the sound device and makes the sounds; false with the PROBLEM (nothing is open then).
  bool Open(std::string& problem);

  void PlayClip(int sourceId, const AudioClip& clip, float volume, bool oneShot) override;
  void StopSource(int sourceId) override;
  void SetMasterVolume(float volume) override;
  void SetPaused(bool paused) override;

  // What plays now: the channels of SOURCEID that still sound.
  int PlayingChannels(int sourceId) const;

 private:
  struct Owner {
    int sourceId = 0;  // 0: no source
    bool main = false;
  };
  int FreeChannel();
  int MainChannel(int sourceId) const;  // -1 when the source has none

  bool open_ = false;
  bool paused_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<Owner> owners_;  // by channel
  std::vector<std::string> unknown_;  // clip names already reported
};

}  // namespace engine
