/*
 * Runs each piece of work on its own thread and makes sure that none outlives the process-wide
 * registry. A thread that is done moves its own handle from the running map to the finished list,
 * and a later Start or WaitIdle joins it. At exit the registry makes a pipe readable to wake
 * waiting queries, waits for them, and only then closes the pipe.
 */
#include "timekeeping/query_threads.h"

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/platform/wall_clock.h"

namespace {

class Registry {
 public:
  Registry() {
    // Queries finish into the log, the main-thread queue and the wall clock; touching them
    // first makes them outlive this registry at exit.
    engine::Log::RemoveListener(0);
    engine::MainThread::HasPending();
    engine::WallClock::IsSimulated();
    if (pipe2(stopPipe_, O_CLOEXEC) != 0) stopPipe_[0] = stopPipe_[1] = -1;
  }

  ~Registry() {
    // The byte is never read here, so the pipe stays readable and wakes every query that polls it,
    // not just one.
    if (stopPipe_[1] >= 0) (void)!write(stopPipe_[1], "x", 1);
    WaitIdle();
    for (int fd : stopPipe_) {
      if (fd >= 0) close(fd);
    }
  }

  void Start(std::function<void()> work) {
    JoinFinished();
    // Held until the thread is in the map; a very quick piece of work then blocks in Finish until
    // its entry can be found.
    std::lock_guard lock(mutex_);
    std::uint64_t id = nextId_++;
    running_.emplace(id, std::thread([this, id, work = std::move(work)] {
                       work();
                       Finish(id);
                     }));
  }

  void WaitIdle() {
    {
      std::unique_lock lock(mutex_);
      idle_.wait(lock, [this] { return running_.empty(); });
    }
    JoinFinished();
  }

  int StopSignal() const { return stopPipe_[0]; }

 private:
  void Finish(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = running_.find(id);
    // A thread can't join itself, so it hands its handle over for another thread to join.
    finished_.push_back(std::move(it->second));
    running_.erase(it);
    if (running_.empty()) idle_.notify_all();
  }

  void JoinFinished() {
    std::vector<std::thread> done;
    {
      std::lock_guard lock(mutex_);
      done.swap(finished_);
    }
    // Joined without the mutex, so threads still calling Finish can get through.
    for (auto& thread : done) thread.join();
  }

  std::mutex mutex_;
  std::condition_variable idle_;
  std::map<std::uint64_t, std::thread> running_;
  std::vector<std::thread> finished_;
  std::uint64_t nextId_ = 1;
  int stopPipe_[2] = {-1, -1};
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void QueryThreads::Start(std::function<void()> work) { TheRegistry().Start(std::move(work)); }

void QueryThreads::WaitIdle() { TheRegistry().WaitIdle(); }

int QueryThreads::StopSignal() { return TheRegistry().StopSignal(); }
