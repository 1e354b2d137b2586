/*
 * Runs the SDK thread in step with the caller of AdvanceTo, which sets a target time, wakes the
 * thread and sleeps until its request is counted as completed. Loop waits for such a request and
 * RunDue works through the outbox and the timetable. One mutex guards all of it.
 */
#include "mediation/sdk_thread.h"

#include <algorithm>

namespace mediation {
namespace {

// Heap order: the later entry sinks, so the earliest (and first scheduled) is on top.
struct Later {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    return a.at != b.at ? a.at > b.at : a.order > b.order;
  }
};

}  // namespace

// thread_ is the last member declared, so the mutex, queues and counters exist before Loop starts
// using them.
SdkThread::SdkThread() : thread_([this] { Loop(); }) {}

SdkThread::~SdkThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SdkThread::At(double seconds, Work work) {
  timetable_.push_back({std::max(seconds, now_), nextOrder_++, std::move(work)});
  std::push_heap(timetable_.begin(), timetable_.end(), Later{});
}

void SdkThread::Emit(AdEventSource& source, const AdSender& sender, AdEvent event) {
  outbox_.push_back({&source, &sender, std::move(event)});
}

bool SdkThread::HasDue(double seconds) const {
  return !outbox_.empty() || (!timetable_.empty() && timetable_.front().at <= seconds);
}

void SdkThread::AdvanceTo(double realSeconds) {
  std::unique_lock lock(mutex_);
  const double target = std::max(realSeconds, now_);
  if (!HasDue(target)) {
    now_ = target;
    return;
  }
  target_ = target;
  const std::uint64_t ticket = ++requested_;
  wake_.notify_one();
  finished_.wait(lock, [&] { return completed_ >= ticket || stopping_; });
}

void SdkThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || completed_ < requested_; });
    if (stopping_) break;
    RunDue(lock);
    // RunDue leaves now_ at the last work's moment; this covers the rest. With work at 1.2 and a
    // target of 1.5, now_ goes from 1.2 to 1.5.
    now_ = std::max(now_, target_);
    completed_ = requested_;
    finished_.notify_all();
  }
  finished_.notify_all();
}

void SdkThread::RunDue(std::unique_lock<std::mutex>& lock) {
  while (!stopping_) {
    // Events go first, so what one piece of work emits is raised before the next piece runs. The
    // entry leaves the queue before the unlock, as a handler may take the lock and queue more.
    if (!outbox_.empty()) {
      Pending pending = std::move(outbox_.front());
      outbox_.pop_front();
      lock.unlock();
      pending.source->Raise(*pending.sender, pending.event);
      lock.lock();
    } else if (!timetable_.empty() && timetable_.front().at <= target_) {
      std::pop_heap(timetable_.begin(), timetable_.end(), Later{});
      Timed due = std::move(timetable_.back());
      timetable_.pop_back();
      // Work sees its own due time as now, so a delay it schedules counts from there and not from
      // the target.
      now_ = std::max(now_, due.at);
      due.work();
    } else {
      return;
    }
  }
}

}  // namespace mediation
