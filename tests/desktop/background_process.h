#pragma once
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

// A helper program run beside a test (a sound server, a recorder, a player), with VARIABLES set
// over this process's environment and its output in a file; stopped by its process id.
class BackgroundProcess {
 public:
  BackgroundProcess() = default;
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;
  ~BackgroundProcess() { Stop(); }

  // Starts ARGV[0] (looked up in PATH) with its standard output and error in OUTPUT, its
  // standard input from INPUT; false with the PROBLEM.
  bool Start(const std::vector<std::string>& argv,
             const std::map<std::string, std::string>& variables, const std::string& output,
             std::string& problem, const std::string& input = "/dev/null");
  bool Running();
  // SIGTERM, then SIGKILL when it has not ended within a few seconds; waits for its end.
  void Stop();

 private:
  pid_t pid_ = -1;
};
