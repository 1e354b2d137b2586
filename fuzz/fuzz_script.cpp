// A script file: commands in time order or a one-line problem naming the line. What a checked
// script hands the run is within what it can take: typed text is UTF-8, pointer pixels and
// clock jumps are numbers in range.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/runner/builtin_commands.h"
#include "engine/core/utf8_text.h"
#include "engine/platform/wall_clock.h"
#include "engine/runtime/script/script.h"
#include "engine/runtime/script/text_numbers.h"

namespace {

bool Within(const std::string& word, double limit) {
  std::optional<double> n = ParseFiniteNumber(word);
  return n && std::abs(*n) <= limit;
}

// Whether the checked COMMAND holds only what its run can take.
bool Fits(const ScriptCommand& c) {
  if (c.name == "type") return engine::IsUtf8(c.TextAfter(1));
  if (c.name == "tap" || c.name == "down" || c.name == "up") {
    return Within(c.args.at(0), 16777216) && Within(c.args.at(1), 16777216);
  }
  if (c.name == "clock") return Within(c.args.at(0), engine::kLongestClockJump);
  return true;
}

}  // namespace

// libFuzzer calls this once before the first input, so the commands are registered a single time
// and not again for each script.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterBuiltinCommands();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Script script;
  std::string problem;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  bool ok = ParseScript(text, "fuzz.txt", script, problem);
  if (ok != problem.empty()) std::abort();
  if (!ok && (problem.rfind("script fuzz.txt:", 0) != 0 || problem.find('\n') != std::string::npos))
    std::abort();
  for (std::size_t i = 1; ok && i < script.commands.size(); ++i)
    if (script.commands[i].time < script.commands[i - 1].time) std::abort();
  for (const ScriptCommand& c : script.commands)
    if (!Fits(c)) std::abort();
  return 0;
}
