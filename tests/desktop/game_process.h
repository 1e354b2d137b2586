#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

// The game executable run to its end with its own environment: VARIABLES set (an empty value
// unsets one) over this process's environment; standard error kept.
struct GameRun {
  int code = -1;  // the exit code; -1 when it did not end within the time limit (it is killed)
  std::string err;
};

GameRun RunGameProcess(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& variables, double timeLimitSeconds);
// The same for another executable of the build, HB_BIN_DIR/PROGRAM.
GameRun RunGameProcess(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& variables,
                       double timeLimitSeconds);
