/*
 * Gives the tests scratch folders, small file helpers and two ways to run the game. RunInProcess
 * calls RunGame directly and captures its streams in memory, while ChildProcess spawns an
 * executable whose output goes to files. Wait reads those files back once the child has ended. The
 * pid ties the class together: it is above 0 only while a child is still to be waited for, and the
 * destructor acts on that.
 */
#include "app_test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/runner/builtin_commands.h"
#include "app/runner/run_game.h"
#include "mediation/ad_config.h"

extern char** environ;

namespace fs = std::filesystem;

// Needs a running test, whose name picks the folder. Parameterised names contain slashes, so
// "Table/Suite.Case/0" becomes the single folder "Table_Suite.Case_0". A second call in the same
// test empties the folder again.
std::string ScratchDir() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  fs::path dir = fs::path(HB_TEST_WORK_DIR) / "app" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A missing file gives null and malformed text gives a discarded value, since parsing runs with
// exceptions off; neither throws here.
nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, false);
}

RunResult RunInProcess(const std::vector<std::string>& args, bool isTapTap) {
  std::ostringstream out, err;
  RunResult result;
  result.code = RunGame(args, "hoverbirds", isTapTap, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

namespace {

// Copies this process's environment without the display and XDG entries, then adds XDG paths
// inside the scratch folder. The old XDG entries must go first, or the child would hold two values
// for one name.
std::vector<std::string> ChildEnvironment(const std::string& dir) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    for (const char* drop :
         {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME="}) {
      // An emptied entry matches none of the remaining prefixes and is skipped below.
      if (entry.rfind(drop, 0) == 0) entry.clear();
    }
    if (!entry.empty()) env.push_back(entry);
  }
  env.push_back("XDG_DATA_HOME=" + dir + "/xdg");
  env.push_back("XDG_CONFIG_HOME=" + dir + "/config");
  return env;
}

// The pointers lead into the strings' own buffers, so the strings must outlive the result
// unchanged. The closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

// Output files are named after the program alone, so a second run of the same program in the same
// folder overwrites the first one's output.
ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const std::string& dir)
    : outPath_(dir + "/" + std::filesystem::path(program).filename().string() + ".out"),
      errPath_(dir + "/" + std::filesystem::path(program).filename().string() + ".err") {
  std::vector<std::string> argv = {
      program.starts_with('/') ? program : std::string(HB_BIN_DIR) + "/" + program};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> env = ChildEnvironment(dir);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // The child starts with the quit signals unblocked and at their default action.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none, quitSignals;
  sigemptyset(&none);
  sigemptyset(&quitSignals);
  sigaddset(&quitSignals, SIGINT);
  sigaddset(&quitSignals, SIGTERM);
  sigaddset(&quitSignals, SIGHUP);
  // A spawned program inherits blocked and ignored signals. Without this reset, a test run started
  // with SIGHUP ignored would pass that on to the game.
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &quitSignals);
  // The mask and the default set take effect only with these flags.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, argv[0].c_str(), &actions, &attributes, Pointers(argv).data(),
                       Pointers(env).data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // After a failed start the pid stays -1, so Wait returns code -1 and the destructor does
  // nothing.
  pid_ = rc == 0 ? pid : -1;
  EXPECT_EQ(rc, 0) << "cannot start " << argv[0];
}

ChildProcess::~ChildProcess() {
  // The check matters because kill with pid -1 would signal every process it may reach.
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

// Polls the child's caught-signal mask in /proc, where signal n is bit n - 1: SIGTERM, 15, is
// 0x4000.
bool ChildProcess::WaitForHandler(int signal) const {
  const unsigned long long bit = 1ULL << (signal - 1);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) & bit)) {
        return true;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

RunResult ChildProcess::Wait() {
  RunResult result;
  int status = 0;
  if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) {
    // A child ended by SIGKILL, 9, gives 137.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // The child has been reaped and its pid may be reused, so the destructor must not signal it.
  pid_ = -1;
  result.out = ReadText(outPath_);
  result.err = ReadText(errPath_);
  return result;
}

RunResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                     const std::string& dir) {
  // The temporary lives until Wait has returned, so its destructor finds no child left.
  return ChildProcess(program, args, dir).Wait();
}

namespace {
// Scripts parsed by the tests know the commands every run knows.
const bool builtinsRegistered = (RegisterBuiltinCommands(), true);
}  // namespace

// Read from the file itself, so tests follow the shipped id without repeating it.
std::string ShippedRewardedPlacement() {
  mediation::AdConfig shipped;
  std::string problem;
  EXPECT_TRUE(mediation::LoadAdConfig(HB_BIN_DIR "/../share/hoverbirds/ads.json", shipped, problem))
      << problem;
  return shipped.placements.rewardedDefault;
}
