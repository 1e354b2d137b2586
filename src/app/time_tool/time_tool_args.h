#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A bad command line; its message is the one line the tool prints.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TimeToolArgs {
  enum class Command { Help, Net, Save, Left, Format } command = Command::Help;
  bool async = false;
  std::string prefsPath;   // empty: the default store
  float seconds = 0;       // save
  std::int32_t value = 0;  // format
};

// Parses the arguments after the program name; throws UsageError.
TimeToolArgs ParseTimeToolArgs(const std::vector<std::string>& args);

extern const char* const kTimeToolUsage;
