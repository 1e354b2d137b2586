#include "xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

// In the child of fork: becomes Xvfb, which the kernel ends when the thread that started it
// ends, so that a test process that crashes leaves no server behind. Only system calls between
// fork and exec (the parent may have threads). The parent's end of the pipe, UNUSED, is closed.
[[noreturn]] void ExecXvfb(pid_t parent, int unused, const char* const* argv) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);  // the parent ended before the line above
  close(unused);
  const int devNull = open("/dev/null", O_WRONLY);
  if (devNull >= 0) {
    dup2(devNull, 1);
    dup2(devNull, 2);
  }
  execvp("Xvfb", const_cast<char* const*>(argv));
  _exit(127);
}

}  // namespace

bool XvfbServer::Start(int width, int height, std::string& problem) {
  int fds[2];
  if (pipe(fds) != 0) {
    problem = std::strerror(errno);
    return false;
  }
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::string fd = std::to_string(fds[1]);
  std::vector<const char*> argv = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
                                   "-nolisten", "tcp", nullptr};
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) ExecXvfb(parent, fds[0], argv.data());
  const int failed = errno;
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    problem = std::string("cannot start Xvfb: ") + std::strerror(failed);
    return false;
  }
  std::string number = ReadDisplayNumber(fds[0], 10000);
  close(fds[0]);
  if (number.empty()) {
    Stop();
    problem = "Xvfb did not report a display (is it installed?)";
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
