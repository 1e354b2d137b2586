// The X server the windowed tests start goes with the process that started it, even when that
// process ends without running its destructors, as after a crash.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "desktop/xvfb_server.h"

namespace {

// Whether process PID has ended (gone, or a zombie its new parent has still to reap) within 5 s.
bool EndsSoon(pid_t pid) {
  for (int i = 0; i < 100; ++i) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const std::size_t close = line.rfind(')');
    if (close != std::string::npos && line.compare(close, 3, ") Z") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(XvfbServerTest, EndsWithAProcessThatDiesWithoutClearingUp) {
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(report[0]);
    XvfbServer server;
    std::string problem;
    const pid_t started = server.Start(64, 64, problem) ? server.pid() : -1;
    const bool told = write(report[1], &started, sizeof started) == sizeof started;
    _exit(told ? 0 : 1);  // no destructor runs, as after a crash
  }
  close(report[1]);
  pid_t server = -1;
  const bool heard = read(report[0], &server, sizeof server) == sizeof server;
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(heard && server > 0) << "the child could not start Xvfb";
  const bool ended = EndsSoon(server);
  EXPECT_TRUE(ended) << "Xvfb " << server << " outlived the process that started it";
  if (!ended) kill(server, SIGTERM);
}

}  // namespace
