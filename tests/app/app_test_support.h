#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A fresh scratch folder for the running test: HB_TEST_WORK_DIR/app/<suite>.<test>.
std::string ScratchDir();
std::vector<std::string> FilesIn(const std::string& dir);
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);
nlohmann::json ReadJson(const std::string& path);

struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};

// RunGame in this process, as the program "hoverbirds".
RunResult RunInProcess(const std::vector<std::string>& args, bool isTapTap = true);

// A started executable of the build, with its output in files beside each other in DIR.
class ChildProcess {
 public:
  // Starts HB_BIN_DIR/PROGRAM (PROGRAM itself when it is an absolute path) with ARGS;
  // XDG_DATA_HOME and XDG_CONFIG_HOME point into DIR (DIR/xdg, DIR/config) and the display
  // variables are unset.
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const std::string& dir);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess();  // kills a child still running

  int pid() const { return pid_; }
  // Waits until the child catches SIGNAL (it has installed its handler); false after 20 s.
  bool WaitForHandler(int signal) const;
  // Waits for the end; the exit code, or 128 + the signal that ended it.
  RunResult Wait();

 private:
  int pid_ = -1;
  std::string outPath_, errPath_;
};

// Runs HB_BIN_DIR/PROGRAM with ARGS to its end.
RunResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir);

// The default rewarded placement of the configuration that ships beside the executables.
std::string ShippedRewardedPlacement();
