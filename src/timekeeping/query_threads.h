#pragma once
#include <functional>

// One thread per background query, all started at once. Threads still running when the
// process exits are woken through StopSignal() and joined.
class QueryThreads {
 public:
  static void Start(std::function<void()> work);
  // Blocks until no started work is still running.
  static void WaitIdle();
  // A descriptor that turns readable when the process is shutting down; a query that waits
  // for a reply also waits on it.
  static int StopSignal();
};
