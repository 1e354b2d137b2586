#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// Runs the game as its command line ARGS (without the program name) asks: checks the options
// and the whole script, loads the first scene, runs frames headless or in a window until the run
// ends, then quits cleanly (OnApplicationQuit, the preferences saved, the dump written).
// Scenes are registered (engine::SceneManager::Register) before. Returns the exit code: 0 after
// a clean quit; 2 for bad input, with a one-line message on ERR and nothing written; 1 when the
// final dump cannot be written. --help prints the usage on OUT.
int RunGame(const std::vector<std::string>& args, const std::string& program, bool isTapTap,
            std::ostream& out, std::ostream& err);
// The same from main's arguments, on standard output and standard error.
int RunGame(int argc, char** argv, bool isTapTap);
