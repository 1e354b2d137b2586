// A script file: commands in time order or a one-line problem naming the line.
#include <cstdlib>
#include <string_view>

#include "app/runner/builtin_commands.h"
#include "engine/runtime/script/script.h"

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
  // Starting at 1 gives each command a predecessor; equal times pass, and a script of zero or one
  // command compares nothing.
  for (std::size_t i = 1; ok && i < script.commands.size(); ++i)
    if (script.commands[i].time < script.commands[i - 1].time) std::abort();
  return 0;
}
