/*
 * Checks and runs the script's pad lines. CheckPad rejects malformed lines with a message; Pad
 * relies on that, starts the controllers for the current engine and passes the request to
 * DesktopGamepads, reporting a refusal as a failed command.
 */
#include "app/desktop/pad_command.h"

#include <SDL.h>

#include "app/desktop/desktop_gamepads.h"
#include "engine/runtime/script/script_commands.h"
#include "engine/runtime/script/text_numbers.h"

namespace {

constexpr const char* kUsage = "expected N connect|disconnect or N press|release BUTTON";

// Dereferences without a test because it relies on CheckPad having accepted the number.
int SlotOf(const ScriptCommand& c) { return static_cast<int>(*ParseInteger(c.args[0])); }

std::string CheckPad(const ScriptCommand& c) {
  if (c.args.size() < 2 || c.args.size() > 3) return kUsage;
  std::optional<long long> slot = ParseInteger(c.args[0]);
  // Compared as long long, before SlotOf narrows to int: 4294967296 is refused here instead of
  // turning into slot 0.
  if (!slot || *slot < 0 || *slot >= engine::Gamepads::kSlots) {
    return "controller slot '" + c.args[0] + "' is not one of 0 to " +
           std::to_string(engine::Gamepads::kSlots - 1);
  }
  const std::string& verb = c.args[1];
  const bool plug = verb == "connect" || verb == "disconnect";
  const bool button = verb == "press" || verb == "release";
  // Plug verbs take two words and button verbs three, so `0 connect a` and `0 press` both get the
  // usage text.
  if ((!plug && !button) || (plug && c.args.size() != 2) || (button && c.args.size() != 3)) {
    return kUsage;
  }
  if (button &&
      SDL_GameControllerGetButtonFromString(c.args[2].c_str()) == SDL_CONTROLLER_BUTTON_INVALID) {
    return "no controller button named '" + c.args[2] + "'";
  }
  return {};
}

void Pad(const ScriptCommand& c, ScriptContext& ctx) {
  DesktopGamepads& pads = DesktopGamepads::Instance();
  std::string problem;
  const std::string& verb = c.args[1];
  // Repeated on every pad line; once started, it changes nothing for the same engine.
  bool done = pads.Start(&ctx.engine(), problem);
  if (done && verb == "connect") {
    done = pads.Connect(SlotOf(c), problem);
  } else if (done && verb == "disconnect") {
    done = pads.Disconnect(SlotOf(c), problem);
  } else if (done) {
    done = pads.SetButton(SlotOf(c), SDL_GameControllerGetButtonFromString(c.args[2].c_str()),
                          verb == "press", problem);
  }
  if (!done) ctx.Fail(c, problem);
}

}  // namespace

void RegisterPadCommand() {
  ScriptCommands::Register(
      {"pad", "pad N connect|disconnect|press BUTTON|release BUTTON",
       "a controller in slot N (0-3) is connected, removed, or presses or releases BUTTON "
       "(a, start, back ...)",
       CheckPad, Pad});
}
