#pragma once
#include <memory>

#include "engine/audio/sdl/microphone.h"
#include "game/voice_input.h"

// The voice level of a desktop run: what the microphone hears in a windowed run, or the level a
// script's `mic LEVEL` line set, whichever is louder. The microphone opens the first time voice
// play listens; without a capture device one log line says so and taps steer the bird.
class DesktopVoice : public VoiceLevelSource {
 public:
  static DesktopVoice& Instance();

  void AllowMicrophone(bool allowed);  // a window is open (true) or about to close (false)
  void SetScriptedLevel(float level) { scripted_ = level; }

  void Listen(bool on) override;
  float level() override;

 private:
  std::unique_ptr<engine::Microphone> microphone_;
  bool allowed_ = false;
  bool tried_ = false;
  bool listening_ = false;
  float scripted_ = 0;
};
