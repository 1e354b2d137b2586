// The time tool's command line: parsed options or a usage error, nothing else.
#include "fuzz_words.h"
#include "time_tool_args.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ParseTimeToolArgs(FuzzWords(data, size));
  } catch (const UsageError&) {
  }
  return 0;
}
