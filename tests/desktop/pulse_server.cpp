/*
 * Runs a private sound server whose configuration, socket, cookie, pipes and log all live in one
 * temporary folder. Start makes the folder, writes the configuration, launches the process and
 * then polls it with a real client until it answers. That probe uses the same environment that
 * tests hand to their own clients, so success shows that those settings work. The folder lasts
 * until the destructor.
 */
#include "pulse_server.h"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "game_process.h"

namespace fs = std::filesystem;

// The server stops first because its files are in the folder being removed. An empty dir_ means
// Start made no folder, and the error code keeps remove_all from throwing out of the destructor.
PulseServer::~PulseServer() {
  server_.Stop();
  std::error_code ignored;
  if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

bool PulseServer::Start(std::string& problem) {
  std::string pattern = (fs::temp_directory_path() / "hb-pulse-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (!mkdtemp(pattern.data())) {  // 0700: the socket is for this user only
    problem = "cannot make a folder for the sound server";
    return false;
  }
  dir_ = pattern;
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the server reads it.
  std::ofstream(dir_ / "server.pa")
      << "load-module module-native-protocol-unix socket=" << (dir_ / "native").string()
      << " auth-cookie=" << (dir_ / "cookie").string() << "\n"
      << "load-module module-pipe-sink sink_name=game file=" << SpeakerPipe().string()
      << " format=s16le rate=" << kSpeakerRate << " channels=1 use_system_clock_for_timing=yes\n"
      << "load-module module-pipe-source source_name=mic file=" << MicrophonePipe().string()
      << " format=s16le rate=" << kMicrophoneRate << " channels=1\n"
      << "set-default-sink game\n"
      << "set-default-source mic\n";
  const std::string d = dir_.string();
  // Pointing all of these at the folder keeps the user's own settings and state out of the run.
  const std::map<std::string, std::string> home = {
      {"HOME", d}, {"XDG_RUNTIME_DIR", d}, {"PULSE_RUNTIME_PATH", d}, {"PULSE_STATE_PATH", d}};
  // -n: none of the system's default modules; only those of our own file.
  if (!server_.Start(
          {"pulseaudio", "-n", "--file=" + (dir_ / "server.pa").string(), "--daemonize=no",
           "--exit-idle-time=-1", "--use-pid-file=no", "--system=no", "--disable-shm=yes",
           "--realtime=no", "--high-priority=no", "--log-target=stderr"},
          home, d + "/server.log", problem)) {
    problem += " (scripts/setup test installs pulseaudio)";
    return false;
  }
  // The pauses add up to 10 seconds at most, besides the time the probes take; a server that has
  // exited ends the wait at once.
  for (int i = 0; i < 100; ++i) {
    if (!server_.Running()) break;
    if (Answers()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The log is copied into the problem because the destructor deletes the file.
  std::ifstream log(dir_ / "server.log");
  std::stringstream text;
  text << log.rdbuf();
  problem = "the sound server did not start:\n" + text.str();
  server_.Stop();
  return false;
}

std::map<std::string, std::string> PulseServer::ClientEnvironment() const {
  return {{"PULSE_SERVER", "unix:" + (dir_ / "native").string()},
          {"PULSE_COOKIE", (dir_ / "cookie").string()},
          {"SDL_AUDIODRIVER", "pulseaudio"}};
}

bool PulseServer::Answers() {
  // Without the socket no client can connect, so pactl is not run for nothing.
  if (!fs::exists(dir_ / "native")) return false;
  return RunProgram("/usr/bin/pactl", {"info"}, ClientEnvironment(), 10).code == 0;
}
