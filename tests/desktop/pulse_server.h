#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "background_process.h"

// A PulseAudio server of the test's own, run as the test's user on a socket in a private
// folder. Its default sink "game", the game's speaker, writes what it plays to a pipe in real
// time, silence included; its default source "mic", the game's microphone, hears what is written
// to another pipe. Stopped by its process id.
class PulseServer {
 public:
  PulseServer() = default;
  PulseServer(const PulseServer&) = delete;
  PulseServer& operator=(const PulseServer&) = delete;
  ~PulseServer();

  // Starts the server and waits until it answers; false with the PROBLEM.
  bool Start(std::string& problem);
  // What a client of this server needs in its environment (SDL's driver included).
  std::map<std::string, std::string> ClientEnvironment() const;
  // What the speaker plays, as 16-bit mono samples at kSpeakerRate, to be read as it comes.
  std::filesystem::path SpeakerPipe() const { return dir_ / "game.fifo"; }
  static constexpr int kSpeakerRate = 44100;
  // The microphone hears the 16-bit mono samples written here, at kMicrophoneRate.
  std::filesystem::path MicrophonePipe() const { return dir_ / "mic.fifo"; }
  static constexpr int kMicrophoneRate = 16000;

 private:
  bool Answers();

  std::filesystem::path dir_;
  BackgroundProcess server_;
};
