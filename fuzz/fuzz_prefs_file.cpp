// The preferences file: whatever it holds (nested however deep), opening it never fails, and
// what the store saves opens again to the same entries; an entry of the input's own bytes,
// UTF-8 or not, is saved and reads back as a string (the same one when it is UTF-8).
#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/utf8_text.h"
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
  const std::string bytes(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 64));
  Prefs::Open(path);
  Prefs::SetString("typed", bytes);
  if (!Prefs::Save()) std::abort();
  Prefs::Open(path);
  if (!Prefs::HasKey("typed")) std::abort();
  if (engine::IsUtf8(bytes) && Prefs::GetString("typed") != bytes) std::abort();
  Prefs::Open("");
  return 0;
}
