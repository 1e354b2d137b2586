/*
 * Runs a program to its end or its time limit and returns its exit code and output. Both
 * RunGameProcess forms only build a path under HB_BIN_DIR and end in RunProgram, which spawns the
 * child with its output sent to temporary files, polls until it ends, and then reads and removes
 * the files.
 */
#include "game_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

// Inherited entries named in VARIABLES are dropped first, so no name appears twice. With A=0 and
// B=2 inherited, {A: "1", B: ""} leaves A=1 and no B.
std::vector<std::string> Environment(const std::map<std::string, std::string>& variables) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    if (!variables.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [name, value] : variables) {
    if (!value.empty()) env.push_back(name + "=" + value);
  }
  return env;
}

// The pointers lead into WORDS, which must stay alive and unchanged until the spawn; the closing
// null ends the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> p;
  for (std::string& w : words) p.push_back(w.data());
  p.push_back(nullptr);
  return p;
}

// The text of the temporary file at PATH, which then goes.
std::string TakeText(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(path);
  return text.str();
}

}  // namespace

GameRun RunGameProcess(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& variables, double timeLimitSeconds) {
  return RunGameProcess("hoverbirds", args, variables, timeLimitSeconds);
}

GameRun RunGameProcess(const std::string& program, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& variables,
                       double timeLimitSeconds, const Watch& watch) {
  return RunProgram(HB_BIN_DIR "/" + program, args, variables, timeLimitSeconds, watch);
}

GameRun RunProgram(const std::string& path, const std::vector<std::string>& args,
                   const std::map<std::string, std::string>& variables, double timeLimitSeconds,
                   const Watch& watch) {
  // Files take any amount of output while the loop below only polls; an unread pipe could fill and
  // block the child.
  char outPath[] = "/tmp/hb-game-out-XXXXXX", errPath[] = "/tmp/hb-game-err-XXXXXX";
  int outFd = mkstemp(outPath), errFd = mkstemp(errPath);
  std::vector<std::string> argv = {path};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> env = Environment(variables);
  std::vector<char*> argp = Pointers(argv), envp = Pointers(env);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  pid_t pid = -1;
  GameRun run;
  if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeLimitSeconds);
    int status = 0;
    // WATCH runs only while the child is not yet waited for, so its process id cannot have passed
    // to another process. A program that ends before the first poll is never watched.
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (watch) watch(pid);
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        status = -1;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Death by a signal also gives -1, as does a failed spawn, which leaves the default in place.
    run.code = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  close(outFd);
  close(errFd);
  run.out = TakeText(outPath);
  run.err = TakeText(errPath);
  return run;
}
