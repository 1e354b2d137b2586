// The time tool's command line: parsed options or a usage error, nothing else; a delay to save
// is one a countdown can hold.
#include <cmath>
#include <cstdlib>

#include "fuzz_words.h"
#include "time_tool_args.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    TimeToolArgs args = ParseTimeToolArgs(FuzzWords(data, size));
    if (!(std::abs(double(args.seconds)) <= 2147483648.0)) std::abort();
  } catch (const UsageError&) {
  }
  return 0;
}
