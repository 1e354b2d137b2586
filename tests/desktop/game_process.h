#pragma once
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

GameRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& variables, double timeLimitSeconds);

// The game executable of the build, so run.
GameRun RunGameProcess(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& variables, double timeLimitSeconds);

// The sanitizer settings of a windowed run with RENDERER ("software" or "accelerated"): the
// system libraries' blocks left at exit are not the game's (lsan.supp beside this file). With
// the accelerated renderer, OpenGL in software leaks from code it compiled itself, which leak
// reports cannot name: leaks are checked in the software renderer's runs only.
std::map<std::string, std::string> SanitizerSettings(const std::string& renderer);
