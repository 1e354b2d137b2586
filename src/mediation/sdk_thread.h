#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "mediation/ad_events.h"

/// The SDK's own thread and its timetable. Work is scheduled at moments of the engine's real time
/// and events are queued for raising; both happen on this thread, and only while the main
/// thread's AdvanceTo waits for them, so a run's events fall in the same frames every time.
namespace mediation {

class SdkThread {
 public:
  using Work = std::function<void()>;

  SdkThread();
  ~SdkThread();  // stops the thread; queued events are dropped
  SdkThread(const SdkThread&) = delete;
  SdkThread& operator=(const SdkThread&) = delete;

  /// The lock of the SDK's state. Work runs with it held; events are raised without it.
  std::mutex& mutex() { return mutex_; }

  // With the lock held.
  double now() const { return now_; }
  /// WORK runs on the SDK thread once AdvanceTo reaches SECONDS (at once when it is past).
  void At(double seconds, Work work);
  /// SOURCE raises EVENT on the SDK thread at the next AdvanceTo, after the events queued before.
  void Emit(AdEventSource& source, const AdSender& sender, AdEvent event);

  /// Main thread, without the lock: the time is REALSECONDS now (never earlier than before). Runs
  /// the work due by then in time order and raises the events, and returns when all are done.
  /// Allocates nothing and does not wake the thread when nothing is due.
  void AdvanceTo(double realSeconds);
  bool OnThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  struct Timed {
    double at;
    std::uint64_t order;
    Work work;
  };
  struct Pending {
    AdEventSource* source;
    const AdSender* sender;
    AdEvent event;
  };

  bool HasDue(double seconds) const;
  void Loop();
  void RunDue(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable wake_;      // the thread: a new target, or stop
  std::condition_variable finished_;  // AdvanceTo: the target is reached
  double now_ = 0;
  double target_ = 0;
  std::uint64_t requested_ = 0;  // advances asked for
  std::uint64_t completed_ = 0;  // advances done
  std::uint64_t nextOrder_ = 0;
  bool stopping_ = false;
  std::vector<Timed> timetable_;  // a heap, the earliest on top
  std::deque<Pending> outbox_;
  std::thread thread_;
};

}  // namespace mediation
