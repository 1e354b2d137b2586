#pragma once
#include <functional>

namespace engine {

/// Calls that platform services register to run at the start of every frame, right after the
/// clock has advanced and before the main-thread queue drains. Main thread only.
class FrameStartHooks {
 public:
  using Hook = std::function<void(double realSeconds)>;
  /// Returns an id for Remove.
  static int Add(Hook hook);
  static void Remove(int id);
  /// Engine side: runs every hook with the frame's real time. Allocates nothing.
  static void Run(double realSeconds);
};

}  // namespace engine
