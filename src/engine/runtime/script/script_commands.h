#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/script/script.h"

namespace engine {
class Engine;
}

// What a running script command reaches besides the engine's own statics.
class ScriptContext {
 public:
  ScriptContext(engine::Engine& engine, std::string scriptPath)
      : engine_(engine), scriptPath_(std::move(scriptPath)) {}

  engine::Engine& engine() { return engine_; }
  // Queues EVENT for the input of the next frame (the second half of a tap or a key press).
  void PushNextFrame(const engine::InputEvent& event) { nextFrame_.push_back(event); }
  // A press of POINTER at POINT now and its release one frame later.
  void Tap(engine::Vector2 point, int pointer = 0);
  // An error line in the game log for COMMAND; the run goes on.
  void Fail(const ScriptCommand& command, const std::string& problem) const;

  // Frame loop: hands the events queued for this frame to the input.
  void PushHeldEvents();

 private:
  engine::Engine& engine_;
  std::string scriptPath_;
  std::vector<engine::InputEvent> nextFrame_;
};

// A script command: how its line is checked before the run, and what it does.
struct ScriptCommandDef {
  using Check = std::function<std::string(const ScriptCommand&)>;  // the problem, empty if fine
  using Run = std::function<void(const ScriptCommand&, ScriptContext&)>;

  std::string name;
  std::string usage;    // "tap X Y"
  std::string summary;  // one line for --help
  Check check;
  Run run;
};

// The commands that scripts may use: the built-in ones, and those that other parts register
// before the run (a window backend, a scene's autopilot).
class ScriptCommands {
 public:
  static void Register(ScriptCommandDef def);  // replaces a command of the same name
  static const ScriptCommandDef* Find(std::string_view name);
  static std::vector<const ScriptCommandDef*> All();  // in registration order

  // Argument checks for Register.
  static ScriptCommandDef::Check Words(std::size_t count);  // exactly COUNT words
  static ScriptCommandDef::Check AtLeastWords(std::size_t count);
  static ScriptCommandDef::Check Numbers(std::size_t count);             // exactly COUNT numbers
  static ScriptCommandDef::Check OneOf(std::vector<std::string> words);  // one of WORDS
};
