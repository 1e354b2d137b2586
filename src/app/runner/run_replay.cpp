/*
 * Moves one recorded game between a file and GameMananger. Loading leaves the decoded recording in
 * the static startupReplay, so it needs no instance; writing takes the last recording from the
 * current instance.
 */
#include "app/runner/run_replay.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/atomic_file.h"
#include "game/game_mananger.h"

bool LoadReplayFile(const std::string& path, std::string& problem) {
  std::error_code error;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, error)) in.open(path);  // never a pipe or folder
  std::ostringstream text;
  // A stream that was not opened above still tests as good. Copying from it inserts no characters,
  // which sets the failure bit of TEXT, and that catches a path that is no regular file, as well
  // as an empty file.
  if (!in || !(text << in.rdbuf())) {
    problem = "--replay: cannot read " + path;
    return false;
  }
  std::string line = text.str();
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  std::optional<GameRecording> recording = GameRecording::Decode(line, problem);
  if (!recording) {
    problem = "--replay: " + path + ": " + problem;
    return false;
  }
  GameMananger::startupReplay = std::move(recording);
  return true;
}

bool WriteRecordingFile(const std::string& path, std::string& problem, std::string& note) {
  const GameRecording* recording =
      GameMananger::instance ? GameMananger::instance->LastRecording() : nullptr;
  if (!recording) {
    note = "--record: no game was played, nothing written to " + path;
    return true;
  }
  if (engine::WriteFileAtomically(path, recording->Encode() + "\n", problem)) return true;
  problem = "--record: " + problem;
  return false;
}
