#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A program run to its end with its own environment: VARIABLES set (an empty value unsets one)
// over this process's environment; its standard output and error kept.
struct GameRun {
  int code = -1;  // the exit code; -1 when it did not end within the time limit (it is killed)
  std::string out, err;
};

// WATCH, if given, is called with the program's process id now and then while it runs.
using Watch = std::function<void(int pid)>;
GameRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& variables, double timeLimitSeconds,
                   const Watch& watch = {});

// The game executable of the build, so run.
GameRun RunGameProcess(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& variables, double timeLimitSeconds);
// The same for another executable of the build, HB_BIN_DIR/PROGRAM.
GameRun RunGameProcess(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& variables,
                       double timeLimitSeconds, const Watch& watch = {});
