#pragma once
#include <functional>
#include <memory>

#include "engine/platform/wall_clock.h"

// A date-time that arrives later: completed once, by whoever produces it; any thread may
// complete it, wait for it or ask to be called with it.
class TimeTask {
 public:
  using Callback = std::function<void(const engine::LocalDateTime&)>;

  TimeTask();

  bool IsCompleted() const;
  // Blocks until the task completes. On the engine's main thread it keeps running the
  // main-thread queue meanwhile, as frames would, so work posted there can complete it.
  engine::LocalDateTime Wait() const;
  // Calls CALLBACK with the result: at once when already complete, else on the thread
  // that completes the task.
  void OnCompleted(Callback callback) const;
  // Completes the task with RESULT; later calls are ignored.
  void Complete(const engine::LocalDateTime& result) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};
