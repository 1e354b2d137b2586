#pragma once
#include <string>
#include <string_view>
#include <vector>

// One line of a script: at TIME seconds of real time from the start, run command NAME.
struct ScriptCommand {
  double time = 0;
  int line = 0;
  std::string name;
  std::vector<std::string> args;  // the words after the name
  std::string text;               // everything after the name, outer blanks removed

  // The text after the first WORDS arguments, outer blanks removed ("type NAME TEXT...").
  std::string TextAfter(std::size_t words) const;
};

// A checked script: commands in time order, file order among equal times.
struct Script {
  std::string path;
  std::vector<ScriptCommand> commands;
};

// Reads and checks the whole file; false with a one-line problem "script PATH:LINE: ...".
bool LoadScript(const std::string& path, Script& out, std::string& problem);
bool ParseScript(std::string_view text, const std::string& path, Script& out, std::string& problem);
