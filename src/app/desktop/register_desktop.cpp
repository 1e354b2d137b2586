/*
 * Puts the desktop's window, commands, microphone and controllers into the tables and singletons
 * the run reads. The window is registered as a factory, so none is created here. The same count of
 * birds goes to the window and to the controllers, so both follow the main scene. Each command
 * pairs a check with a handler, and the handler relies on the check having passed.
 */
#include "app/desktop/register_desktop.h"

#include <memory>

#include "app/desktop/desktop_gamepads.h"
#include "app/desktop/desktop_voice.h"
#include "app/desktop/desktop_window.h"
#include "app/desktop/pad_command.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/script/script_commands.h"
#include "engine/runtime/script/text_numbers.h"
#include "game/game_mananger.h"
#include "game/game_pause.h"
#include "game/voice_input.h"

namespace {

// The birds in play of the main scene, for the keys that tap their strips; 0 elsewhere.
int PlayersInPlay() {
  // Looked up on every call, not kept, so a change of scene leaves no stale pointer here.
  GameMananger* game = engine::Engine::Current().scene().FindComponent<GameMananger>();
  return game ? game->playerCount : 0;
}

std::string CheckLevel(const ScriptCommand& c) {
  // A wrong number of arguments ends as no value, just like text that is no number, so one message
  // serves both. 0 and 1 themselves pass; 1.5 does not.
  std::optional<double> level = c.args.size() == 1 ? ParseFiniteNumber(c.args[0]) : std::nullopt;
  if (!level || *level < 0 || *level > 1) return "expected one level from 0 to 1";
  return {};
}

void Shot(const ScriptCommand& c, ScriptContext& context) {
  if (DesktopWindow* window = DesktopWindow::current()) {
    window->RequestShot(c.text);
  } else {
    context.Fail(c, "no window to take a picture of (a headless run)");
  }
}

void Mic(const ScriptCommand& c, ScriptContext&) {
  // Dereferenced without a test: CheckLevel has to have accepted the argument.
  DesktopVoice::Instance().SetScriptedLevel(static_cast<float>(*ParseFiniteNumber(c.args[0])));
}

}  // namespace

void RegisterDesktop() {
  // Escape pauses a running game and is the back key elsewhere.
  WindowBackends::Register(
      [] { return std::make_unique<DesktopWindow>(PlayersInPlay, GamePause::CanPause); });
  ScriptCommands::Register({"shot", "shot PATH", "write a PNG picture of the window to PATH",
                            ScriptCommands::AtLeastWords(1), Shot});
  ScriptCommands::Register({"mic", "mic LEVEL",
                            "the microphone hears LEVEL (0 to 1) from now on, as if spoken",
                            CheckLevel, Mic});
  VoiceInput::SetSource(&DesktopVoice::Instance());
  DesktopGamepads::Instance().SetPlayerCount(PlayersInPlay);
  RegisterPadCommand();
}
