#pragma once
#include <chrono>

// The real-time frames of a run. Unpaced (headless), every frame lasts exactly 1/fps s and
// frames follow at once; paced (a window), a frame waits for its turn at the frame rate and
// lasts whole periods of it: one, or as many as real time has run on (in the browser, which
// sets the pace, as long as the real time since the frame before).
class FrameClock {
 public:
  FrameClock(int fps, bool paced) : fps_(fps), paced_(paced) {}

  struct Frame {
    double start;   // real seconds from the run's start
    double length;  // real seconds the frame advances the clocks by
  };
  Frame Next();

 private:
  using Steady = std::chrono::steady_clock;
  int fps_;
  bool paced_;
  long long frames_ = 0;
  double elapsed_ = 0;
  Steady::time_point last_{};
  Steady::time_point due_{};  // when the last frame was due
};
