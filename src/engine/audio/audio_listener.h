#pragma once
#include "engine/core/component.h"

namespace engine {

// The ear of the scene. Its volume is the master volume of every sound, in [0, 1], default 1;
// while its pause is on, every sound is held.
class AudioListener : public Cloneable<AudioListener> {
 public:
  static float volume();
  static void SetVolume(float volume);  // taken within [0, 1] and passed to the backend
  static bool pause();
  static void SetPause(bool paused);  // passed to the backend
};

}  // namespace engine
