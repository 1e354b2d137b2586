// The ad configuration file: a configuration or a one-line problem, never the app key in it.
#include <cstdlib>

#include "fuzz_input_file.h"
#include "mediation/ad_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInputFile input("ads.json", data, size);
  mediation::AdConfig config;
  std::string problem;
  bool ok = mediation::LoadAdConfig(input.path(), config, problem);
  if (ok != problem.empty() || problem.find('\n') != std::string::npos) std::abort();
  if (ok && !mediation::IsAppKey(config.appKey)) std::abort();
  return 0;
}
