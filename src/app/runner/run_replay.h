#pragma once
#include <string>

// --replay and --record: a recording file of a main-scene game.

// Reads the recording at PATH for the main scene to play back at once; false with the PROBLEM.
bool LoadReplayFile(const std::string& path, std::string& problem);
// Writes the run's last game to PATH. False with the PROBLEM when the file cannot be written;
// true with a NOTE when no game was played and nothing was written.
bool WriteRecordingFile(const std::string& path, std::string& problem, std::string& note);
