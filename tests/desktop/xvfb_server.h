#pragma once
#include <string>
#include <sys/types.h>

// A virtual X display for windowed runs: Xvfb on a display number it picks itself, stopped by
// its process id when this goes, and by the kernel when the thread that started it ends (a test
// process that crashes runs no destructors).
class XvfbServer {
 public:
  XvfbServer() = default;
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  ~XvfbServer() { Stop(); }

  // Starts the server with a WIDTH x HEIGHT screen; false with the PROBLEM.
  bool Start(int width, int height, std::string& problem);
  // Starts a phone-sized screen and makes it this process's DISPLAY; false after saying why on
  // standard error, naming PROGRAM.
  bool StartAsDisplay(const char* program);
  void Stop();
  const std::string& display() const { return display_; }  // ":N"
  pid_t pid() const { return pid_; }                          // -1 when not running

 private:
  pid_t pid_ = -1;
  std::string display_;
};
