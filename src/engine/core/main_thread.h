#pragma once
#include <functional>

namespace engine {

// Work posted from any thread, run by the frame loop on the main thread.
class MainThread {
 public:
  static void Post(std::function<void()> work);
  // Marks the calling thread as the engine's main thread.
  static void Bind();
  static bool IsCurrent();
  // Runs everything posted so far (work posted while draining waits for the next drain).
  static void Drain();
  static bool HasPending();
};

}  // namespace engine
