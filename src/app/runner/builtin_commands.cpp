/*
 * Fills the script command table with the pointer, key, object, clock and application commands.
 * Each entry joins a check, which returns a problem or an empty string, with a handler that does
 * the work. Handlers parse their arguments again and use the results untested, so a check must
 * never accept what its handler cannot parse. What only the running game can tell, such as a
 * missing object, is reported by the handler through ctx.Fail.
 */
#include "app/runner/builtin_commands.h"

#include <cmath>

#include "app/runner/ad_commands.h"
#include "app/runner/run_options.h"
#include "app/runner/screen_point.h"
#include "app/runner/state_dump.h"
#include "app/runner/window_backend.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/utf8_text.h"
#include "engine/platform/wall_clock.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/script/script_commands.h"
#include "engine/runtime/script/text_numbers.h"
#include "engine/ui/input_field.h"

namespace {

using Kind = engine::InputEvent::Kind;
using SC = ScriptCommands;

constexpr long long kLastPointer = 9;  // ten fingers
// Pixel coordinates of a pointer: within this either way, where a float holds every whole
// pixel, far beyond any screen.
constexpr double kFarthestPixel = 16777216;

// Needs CheckPointerArgs to have passed, since both results are dereferenced untested. Its pixel
// limit also keeps whole pixels exact in the narrowing to float.
engine::Vector2 PointOf(const ScriptCommand& c) {
  return {static_cast<float>(*ParseFiniteNumber(c.args[0])),
          static_cast<float>(*ParseFiniteNumber(c.args[1]))};
}

// "tap 5 8" gives pointer 0 and "tap 5 8 2" gives pointer 2.
int PointerOf(const ScriptCommand& c) {
  return c.args.size() == 3 ? static_cast<int>(*ParseInteger(c.args[2])) : 0;
}

// "X Y [N]": a pixel and the pointer, 0 (the primary) unless told.
std::string CheckPointerArgs(const ScriptCommand& c) {
  if (c.args.size() != 2 && c.args.size() != 3) {
    return "expected 2 or 3 arguments, got " + std::to_string(c.args.size());
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<double> pixel = ParseFiniteNumber(c.args[i]);
    if (!pixel) return "'" + c.args[i] + "' is not a number";
    // The limit itself is allowed: 16777216 passes and 16777217 is refused, on either side of
    // zero.
    if (std::abs(*pixel) > kFarthestPixel) {
      return "pixel '" + c.args[i] + "' is out of range (-16777216 to 16777216)";
    }
  }
  if (c.args.size() == 2) return {};
  const std::optional<long long> pointer = ParseInteger(c.args[2]);
  // The pointer must parse before its range is looked at; -1 and 10 both fall through to the
  // message below.
  if (pointer && *pointer >= 0 && *pointer <= kLastPointer) return {};
  return "pointer '" + c.args[2] + "' is not a whole number from 0 to " +
         std::to_string(kLastPointer);
}

// Pushes a single event. After `down` nothing here releases the pointer, so the script has to send
// its own `up` with the same N.
void PushPointer(Kind kind, const ScriptCommand& c) {
  engine::Input::Push({kind, PointerOf(c), PointOf(c)});
}

// The active object the command names, or nothing after an error line.
engine::GameObject* NamedObject(const ScriptCommand& c, ScriptContext& ctx) {
  engine::GameObject* object = ctx.engine().scene().Find(c.args[0]);
  if (!object) ctx.Fail(c, "no active object named '" + c.args[0] + "'");
  return object;
}

void Click(const ScriptCommand& c, ScriptContext& ctx) {
  engine::GameObject* object = NamedObject(c, ctx);
  if (!object) return;
  std::string problem;
  // The tap is given only a point, not the object. When no centre can be found, the reason is in
  // the problem text and no tap is made.
  if (std::optional<engine::Vector2> centre = ScreenCentreOf(*object, problem)) {
    ctx.Tap(*centre);
  } else {
    ctx.Fail(c, problem);
  }
}

// "NAME TEXT...": the text may be empty, and must be UTF-8, as the platform's typed text is.
std::string CheckType(const ScriptCommand& c) {
  // AtLeastWords(1) makes a checker, which is called at once; its message is handed on, so a line
  // without a name never reaches the text test.
  if (std::string why = SC::AtLeastWords(1)(c); !why.empty()) return why;
  return engine::IsUtf8(c.TextAfter(1)) ? std::string() : "the text is not UTF-8";
}

// "+S" or "-S": a jump the device clock can take.
std::string CheckClockJump(const ScriptCommand& c) {
  // This test comes first because the next one dereferences the parsed number.
  if (std::string why = SC::Numbers(1)(c); !why.empty()) return why;
  if (std::abs(*ParseFiniteNumber(c.args[0])) <= engine::kLongestClockJump) return {};
  return "a jump of '" + c.args[0] + "' seconds is out of range (at most 9.2e9 either way)";
}

void ShiftClock(const ScriptCommand& c, ScriptContext& ctx) {
  // CheckClockJump limits one jump only. Where the clock lands depends on its time now, and
  // several accepted jumps can add up, so the shift can still be refused here.
  if (!engine::WallClock::Shift(*ParseFiniteNumber(c.args[0]))) {
    ctx.Fail(c, "the device clock would leave the years " +
                    std::to_string(engine::kFirstClockYear) + " to " +
                    std::to_string(engine::kLastClockYear) + "; it stays where it is");
  }
}

void Type(const ScriptCommand& c, ScriptContext& ctx) {
  engine::GameObject* object = NamedObject(c, ctx);
  if (!object) return;
  // The name may belong to an object of another sort, which can be found out only now, with the
  // scene running.
  if (auto* field = object->GetComponent<engine::InputField>()) {
    field->SubmitText(c.TextAfter(1));
  } else {
    ctx.Fail(c, "object '" + c.args[0] + "' has no text input");
  }
}

void Dump(const ScriptCommand& c, ScriptContext& ctx) {
  std::string problem;
  // Takes the whole text rather than the first argument, and the check lets more than one word
  // through, so a path may contain spaces.
  if (!WriteStateDump(ctx.engine().scene(), c.text, problem)) ctx.Fail(c, problem);
}

void RegisterPointerCommands() {
  SC::Register({"tap", "tap X Y [N]",
                "pointer N (default 0, the primary) goes down at pixel (X, Y), up a frame later",
                CheckPointerArgs, [](auto& c, auto& ctx) { ctx.Tap(PointOf(c), PointerOf(c)); }});
  SC::Register({"down", "down X Y [N]", "pointer N (default 0) goes down at pixel (X, Y)",
                CheckPointerArgs, [](auto& c, auto&) { PushPointer(Kind::PointerDown, c); }});
  SC::Register({"up", "up X Y [N]", "pointer N (default 0) comes up at pixel (X, Y)",
                CheckPointerArgs, [](auto& c, auto&) { PushPointer(Kind::PointerUp, c); }});
  SC::Register({"click", "click NAME", "a tap at the screen centre of the active object NAME",
                SC::Words(1), Click});
  SC::Register({"type", "type NAME TEXT...",
                "TEXT becomes the text of the text input NAME and its edit ends",
                CheckType, Type});
  SC::Register({"key", "key back", "the back key goes down, and up a frame later",
                SC::OneOf({"back"}), [](auto&, auto& ctx) {
                  engine::Input::Push({Kind::KeyDown, 0, {}, engine::Key::Escape});
                  // The release waits for the next frame, so the key press spans two frames
                  // instead of starting and ending in one.
                  ctx.PushNextFrame({Kind::KeyUp, 0, {}, engine::Key::Escape});
                }});
}

std::string CheckSize(const ScriptCommand& c) {
  if (c.args.size() != 1) return "expected one size WxH, got " + std::to_string(c.args.size());
  int width = 0, height = 0;
  // The parser's own problem text is the answer, empty for a good size; the two numbers are
  // dropped and Resize parses them again.
  return ParseScreenSize(c.args[0], width, height);
}

// The window, or the headless screen, takes the new size; everything laid out on the screen
// follows from the next frame on, which this one is.
void Resize(const ScriptCommand& c, ScriptContext&) {
  int width = 0, height = 0;
  // The returned problem is ignored because CheckSize has accepted the same text.
  ParseScreenSize(c.args[0], width, height);
  // With a window only the window is told; the screen size is set directly just when there is
  // none.
  if (WindowBackend* window = WindowBackends::Current()) {
    window->Resize(width, height);
  } else {
    engine::Screen::SetSize(width, height);
  }
}

void RegisterApplicationCommands() {
  // The check admits only the two words, so whatever is not "in" means "out".
  SC::Register({"focus", "focus out|in", "the application loses or gains the focus",
                SC::OneOf({"out", "in"}),
                [](auto& c, auto& ctx) { ctx.engine().Focus(c.args[0] == "in"); }});
  SC::Register({"pause", "pause", "the application is paused", SC::Words(0),
                [](auto&, auto& ctx) { ctx.engine().Pause(true); }});
  SC::Register({"resume", "resume", "the application resumes", SC::Words(0),
                [](auto&, auto& ctx) { ctx.engine().Pause(false); }});
  SC::Register({"clock", "clock +S|-S", "the device wall clock jumps by S seconds",
                CheckClockJump, ShiftClock});
  SC::Register({"dump", "dump PATH", "write a state dump to PATH now", SC::AtLeastWords(1), Dump});
  SC::Register({"quit", "quit", "quit the application, as the platform would", SC::Words(0),
                [](auto&, auto&) { engine::Application::Quit(); }});
  SC::Register({"resize", "resize WxH",
                "the window (or the headless screen) becomes W x H pixels", CheckSize, Resize});
}

}  // namespace

// RunGame calls this before it loads the script file, so these commands are already in the table
// by then.
void RegisterBuiltinCommands() {
  RegisterPointerCommands();
  RegisterApplicationCommands();
  RegisterAdCommands();
}
