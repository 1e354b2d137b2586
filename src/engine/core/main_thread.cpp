/*
 * Hands work from any thread to the one that calls Drain. Post appends under the lock; Drain takes
 * the whole list at once and runs it in posting order with the lock released, so work may itself
 * call Post.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> work;
  std::vector<std::function<void()>> batch;  // kept between drains: no allocation when idle
  // Until Bind is called, the owner is whichever thread first touched the queue.
  std::thread::id owner = std::this_thread::get_id();
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.work.push_back(std::move(work));
}

void MainThread::Bind() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.owner = std::this_thread::get_id();
}

bool MainThread::IsCurrent() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.owner == std::this_thread::get_id();
}

void MainThread::Drain() {
  Queue& q = TheQueue();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(q.mutex);
    if (q.work.empty()) return;
    // The two swaps leave the spare empty buffer in q.work and the posted work in the local batch.
    batch.swap(q.batch);
    batch.swap(q.work);
  }
  for (auto& work : batch) work();
  // Destroys the callables before the lock is taken, so their destructors may post as well.
  batch.clear();
  std::lock_guard lock(q.mutex);
  // Keeps the larger buffer as the spare for the next drain.
  if (q.batch.capacity() < batch.capacity()) q.batch.swap(batch);
}

bool MainThread::HasPending() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return !q.work.empty();
}

}  // namespace engine
