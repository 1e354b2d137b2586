#include "app/runner/script_player.h"

namespace {

// Frame starts are sums of frame lengths; a command at 1.0 s is due at a start of 0.99999999.
constexpr double kTimeSlack = 1e-9;

}  // namespace

ScriptPlayer::ScriptPlayer(Script script, engine::Engine& engine)
    : script_(std::move(script)), context_(engine, script_.path) {}

void ScriptPlayer::StartFrame(double now) {
  context_.PushHeldEvents();
  while (next_ < script_.commands.size() && script_.commands[next_].time <= now + kTimeSlack) {
    const ScriptCommand& command = script_.commands[next_++];
    if (const ScriptCommandDef* def = ScriptCommands::Find(command.name)) {
      def->run(command, context_);
    }
  }
}
