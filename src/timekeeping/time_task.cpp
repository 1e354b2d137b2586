/*
 * Holds a result that one thread produces and others wait for or get by callback. Copies of a task
 * share one state, guarded by its mutex, and the first Complete settles it. Callbacks run without
 * the mutex held, so they may use the task themselves.
 */
#include "timekeeping/time_task.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/core/main_thread.h"

struct TimeTask::State {
  std::mutex mutex;
  std::condition_variable completed;
  bool done = false;
  engine::LocalDateTime result;
  std::vector<Callback> callbacks;
};

TimeTask::TimeTask() : state_(std::make_shared<State>()) {}

bool TimeTask::IsCompleted() const {
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

engine::LocalDateTime TimeTask::Wait() const {
  const bool onMainThread = engine::MainThread::IsCurrent();
  std::unique_lock lock(state_->mutex);
  while (!state_->done) {
    if (!onMainThread) {
      state_->completed.wait(lock);
      continue;
    }
    // Work run by Drain may complete this very task, which needs the mutex.
    lock.unlock();
    engine::MainThread::Drain();
    lock.lock();
    // A short wait, so that newly posted work is picked up within about a millisecond.
    state_->completed.wait_for(lock, std::chrono::milliseconds(1));
  }
  return state_->result;
}

void TimeTask::OnCompleted(Callback callback) const {
  std::unique_lock lock(state_->mutex);
  if (!state_->done) {
    state_->callbacks.push_back(std::move(callback));
    return;
  }
  engine::LocalDateTime result = state_->result;
  lock.unlock();
  callback(result);
}

void TimeTask::Complete(const engine::LocalDateTime& result) const {
  std::vector<Callback> callbacks;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->done) return;
    state_->done = true;
    state_->result = result;
    // Taken out under the lock, so each callback runs once; one added later sees done and is
    // called directly.
    callbacks.swap(state_->callbacks);
  }
  state_->completed.notify_all();
  for (auto& callback : callbacks) callback(result);
}
