/*
 * Spawns one child process and follows it through pid_, which goes back to -1 as soon as the child
 * has been reaped. Start builds the environment, redirects the three standard streams and keeps
 * the new process id. Running polls without blocking, and Stop goes through Running first, so a
 * child that has already ended is not signalled. Reaping and clearing go together because the
 * system may give a reaped id to another process.
 */
#include "background_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

bool BackgroundProcess::Start(const std::vector<std::string>& argv,
                              const std::map<std::string, std::string>& variables,
                              const std::string& output, std::string& problem,
                              const std::string& input) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    // An inherited entry is dropped when the caller sets the same name, so the added value does
    // not compete with the old one.
    if (!variables.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [name, value] : variables) env.push_back(name + "=" + value);
  std::vector<char*> argp, envp;
  for (const std::string& a : argv) argp.push_back(const_cast<char*>(a.c_str()));
  // These pointers refer into the strings of env, which must not change before the spawn.
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argp.push_back(nullptr);
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // File actions run in the order they were added, so descriptor 1 is already the output file when
  // it is copied to 2.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  int failed = posix_spawnp(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) {
    pid_ = -1;
    problem = "cannot start " + argv[0] + ": " + std::strerror(failed);
    return false;
  }
  return true;
}

bool BackgroundProcess::Running() {
  if (pid_ <= 0) return false;
  // With WNOHANG, waitpid gives 0 while the child runs and its id once it has ended, which also
  // reaps it.
  if (waitpid(pid_, nullptr, WNOHANG) != pid_) return true;
  pid_ = -1;
  return false;
}

void BackgroundProcess::Stop() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  // 100 polls of 50 ms give the child about five seconds to end by itself.
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}
