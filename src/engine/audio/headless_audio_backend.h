#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing and keeps what it was asked to play, for tests and the state dump.
class HeadlessAudioBackend : public AudioBackend {
 public:
  struct Played {
    int sourceId;
    std::string clip;
    double time;  // real seconds since the engine started
    float volume;
    float masterVolume;
    bool oneShot;
  };

  void PlayClip(int sourceId, const AudioClip& clip, float volume, bool oneShot) override;
  void StopSource(int sourceId) override;
  void SetMasterVolume(float volume) override { masterVolume_ = volume; }
  void SetPaused(bool paused) override { paused_ = paused; }

  const std::vector<Played>& played() const { return played_; }
  int playCount() const { return static_cast<int>(played_.size()); }
  int stopCount() const { return stops_; }
  float masterVolume() const { return masterVolume_; }
  bool paused() const { return paused_; }
  void Clear();  // forgets what was played and stopped

 private:
  std::vector<Played> played_;
  int stops_ = 0;
  float masterVolume_ = 1;
  bool paused_ = false;
};

}  // namespace engine
