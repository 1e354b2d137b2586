#include "app/runner/frame_clock.h"

#include <thread>

FrameClock::Frame FrameClock::Next() {
  const double period = 1.0 / fps_;
  if (!paced_) {
    // From the frame count, so long runs do not drift.
    return {static_cast<double>(frames_++) / fps_, period};
  }
  Steady::time_point now = Steady::now();
  double length = period;
  if (frames_++ > 0) {
#ifndef __EMSCRIPTEN__  // the browser calls each frame at its own pace
    std::this_thread::sleep_until(last_ + std::chrono::duration<double>(period));
#endif
    now = Steady::now();
    length = std::chrono::duration<double>(now - last_).count();
  }
  last_ = now;
  Frame frame{elapsed_, length};
  elapsed_ += length;
  return frame;
}
