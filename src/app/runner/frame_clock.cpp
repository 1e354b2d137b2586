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
  if (frames_++ == 0) {
    due_ = now;
  } else {
#ifndef __EMSCRIPTEN__
    // Frames keep to a schedule of whole periods: one that comes late takes the periods it
    // missed, so the game's steps stay even and its clock keeps up with real time.
    due_ += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(period));
    std::this_thread::sleep_until(due_);
    now = Steady::now();
    const auto missed = static_cast<long long>(std::chrono::duration<double>(now - due_).count() / period);
    due_ += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(period * missed));
    length = period * static_cast<double>(1 + missed);
#else  // the browser calls each frame at its own pace
    length = std::chrono::duration<double>(now - last_).count();
#endif
  }
  last_ = now;
  Frame frame{elapsed_, length};
  elapsed_ += length;
  return frame;
}
