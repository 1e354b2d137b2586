/*
 * Runs an Xvfb child process and learns its display number through a pipe. Start passes the pipe's
 * write end as -displayfd, waits for the number Xvfb writes there and keeps it as ":N"; Stop ends
 * and reaps the child. StartAsDisplay also points the calling process's DISPLAY at it.
 */
#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

// The display number Xvfb writes to FD once it is ready for clients; empty after TIMEOUT_MS.
std::string ReadDisplayNumber(int fd, int timeoutMs) {
  std::string number;
  pollfd p{fd, POLLIN, 0};
  // Each wait for a byte gets the full limit. If Xvfb dies early, read returns 0 at end of file
  // and the loop ends.
  while (poll(&p, 1, timeoutMs) > 0) {
    char c;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  return number;
}

}  // namespace

bool XvfbServer::Start(int width, int height, std::string& problem) {
  int fds[2];
  if (pipe(fds) != 0) {
    problem = std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::string fd = std::to_string(fds[1]);
  std::vector<const char*> argv = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                                   "-nolisten", "tcp", nullptr};
  int failed = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go before reading, or a dead Xvfb would give no end of
  // file and cost the whole ten seconds.
  close(fds[1]);
  if (failed) {
    pid_ = -1;
    close(fds[0]);
    problem = std::string("cannot start Xvfb: ") + std::strerror(failed);
    return false;
  }
  std::string number = ReadDisplayNumber(fds[0], 10000);
  close(fds[0]);
  if (number.empty()) {
    Stop();
    problem = "Xvfb did not report a display";
    return false;
  }
  display_ = ":" + number;
  return true;
}

void XvfbServer::Stop() {
  // kill with 0 or -1 would signal a whole group of processes, so it needs a real child's id.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
}

bool XvfbServer::StartAsDisplay(const char* program) {
  std::string problem;
  if (!Start(1080, 1920, problem)) {
    std::fprintf(stderr, "%s: %s\n", program, problem.c_str());
    return false;
  }
  setenv("DISPLAY", display_.c_str(), 1);
  return true;
}
