// The preferences file: whatever it holds, opening it never fails, and what the store saves
// opens again to the same entries.
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"
#include "fuzz_input_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::Prefs;
  FuzzInputFile input("prefs.json", data, size);
  const std::string& path = input.path();
  Prefs::Open(path);
  auto entries = Prefs::Entries();
  if (!Prefs::Save()) std::abort();
  Prefs::Open(path);
  if (Prefs::Entries() != entries) std::abort();
  Prefs::Open(path, Prefs::Access::ReadOnly);
  if (Prefs::Entries() != entries) std::abort();
  Prefs::Open("");
  return 0;
}
