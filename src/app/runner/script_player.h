#pragma once
#include <cstddef>

#include "engine/runtime/script/script.h"
#include "engine/runtime/script/script_commands.h"

// Plays a checked script into a run, frame by frame.
class ScriptPlayer {
 public:
  ScriptPlayer(Script script, engine::Engine& engine);

  // At the start of a frame that begins NOW seconds of real time after the start: the events
  // held over from the last frame, then every command due by NOW, in order.
  void StartFrame(double now);

 private:
  Script script_;
  std::size_t next_ = 0;
  ScriptContext context_;
};
