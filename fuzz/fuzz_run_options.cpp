// The game's command line: the words in, options or a one-line problem out.
#include <cstdlib>

#include "app/runner/run_options.h"
#include "fuzz_words.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RunOptions options;
  std::string problem;
  bool ok = ParseRunOptions(FuzzWords(data, size), options, problem);
  if (ok != problem.empty()) std::abort();
  if (ok && (options.fps <= 0 || options.screenWidth <= 0 || options.screenHeight <= 0))
    std::abort();
  if (ok && options.clock && (options.clock->year < 1678 || options.clock->year > 2261))
    std::abort();
  return 0;
}
