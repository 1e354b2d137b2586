#pragma once
#include <string>

#include "engine/audio/sdl/voice/level_detector.h"

namespace engine {

// The default sound capture device, measured by a LevelDetector. It listens only while asked
// to, so the microphone is idle outside voice play.
class Microphone {
 public:
  Microphone() = default;
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;
  ~Microphone();

  // Opens the capture device, paused; false with the PROBLEM when there is none.
  bool Open(std::string& problem);
  bool isOpen() const { return device_ != 0; }
  void Listen(bool on);
  // The level heard lately, in [0, 1]; 0 while not listening.
  float level() const { return listening_ ? detector_.level() : 0; }

 private:
  static void OnSamples(void* self, unsigned char* stream, int bytes);

  unsigned device_ = 0;
  int rate_ = 0;
  bool audioStarted_ = false;
  bool listening_ = false;
  LevelDetector detector_;
};

}  // namespace engine
