#include "engine/core/task.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/time.h"

namespace engine {
namespace {

// Coroutine frames recycled by size class of 64 bytes.
constexpr std::size_t kClass = 64;
constexpr std::size_t kClasses = 32;

struct FramePool {
  std::vector<void*> free[kClasses];
  ~FramePool() {
    for (auto& list : free) {
      for (void* p : list) ::operator delete(p);
    }
  }
};

FramePool& Pool() {
  static FramePool pool;
  return pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kClass - 1) / kClass; }

struct Entry {
  Component* owner = nullptr;
  Task::Handle handle;  // empty for a repeating call
  std::unique_ptr<std::function<void()>> call;  // stable while the list grows
  double next = 0;
  float period = 0;
  float interval = 0;  // what led to next: the delay, then the period
  bool cancelled = false;
};

std::vector<Entry> entries;
// Tasks executing right now (a task may start another, which then runs inside it).
constexpr int kMaxNesting = 32;
Task::Handle running[kMaxNesting];
int runningDepth = 0;

bool IsRunning(Task::Handle h) {
  for (int i = 0; i < runningDepth; ++i) {
    if (running[i] == h) return true;
  }
  return false;
}

// A wait of S seconds ends in the first frame at or after S. S comes as a float (0.1 is
// 0.100000001...), so the clock may fall short of it by S's own rounding and still be there.
bool Reached(double now, double until, double seconds) {
  return now + 1e-9 + std::abs(seconds) * FLT_EPSILON >= until;
}

bool IsDue(const Task::promise_type& p) {
  using W = Task::promise_type::Wait;
  switch (p.wait) {
    case W::GameTime: return Reached(Time::time(), p.until, p.seconds);
    case W::RealTime: return Reached(Time::realtimeSinceStartup(), p.until, p.seconds);
    case W::Frame: return Time::frameCount() >= p.frame;
    case W::None: return true;
  }
  return true;
}

// Resumes entry I; ends it when it finished or was stopped meanwhile.
void Resume(std::size_t i) {
  Task::Handle h = entries[i].handle;
  if (runningDepth == kMaxNesting) std::terminate();
  running[runningDepth++] = h;
  h.resume();
  --runningDepth;
  Entry& e = entries[i];
  if (h.done() || e.cancelled) {
    h.destroy();
    e.handle = {};
    e.cancelled = true;
  }
}


}  // namespace

void Task::promise_type::unhandled_exception() {
  std::fputs("frame task threw an exception\n", stderr);
  std::terminate();
}

std::suspend_always Task::promise_type::await_transform(WaitForSeconds w) {
  wait = Wait::GameTime;
  seconds = w.seconds;
  until = Time::time() + w.seconds;
  return {};
}

std::suspend_always Task::promise_type::await_transform(WaitUntilGameTime w) {
  wait = Wait::GameTime;
  seconds = w.seconds;
  until = w.until;
  return {};
}

std::suspend_always Task::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = Wait::RealTime;
  seconds = w.seconds;
  until = Time::realtimeSinceStartup() + w.seconds;
  return {};
}

std::suspend_always Task::promise_type::await_transform(NextFrame) {
  wait = Wait::Frame;
  frame = Time::frameCount() + 1;
  return {};
}

void* Task::promise_type::operator new(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  auto& list = Pool().free[c];
  if (list.empty()) return ::operator new(c * kClass);
  void* p = list.back();
  list.pop_back();
  return p;
}

void Task::promise_type::operator delete(void* p, std::size_t size) noexcept {
  std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(p);
    return;
  }
  Pool().free[c].push_back(p);
}

void TaskScheduler::Start(Component& owner, Task task) {
  Entry e;
  e.owner = &owner;
  e.handle = task.Release();
  entries.push_back(std::move(e));
  Resume(entries.size() - 1);
}

void TaskScheduler::StopAll(Component& owner) {
  for (Entry& e : entries) {
    if (e.owner != &owner || !e.handle || e.cancelled) continue;
    e.cancelled = true;
    // A task that is running right now ends when it next suspends.
    if (!IsRunning(e.handle)) {
      e.handle.destroy();
      e.handle = {};
    }
  }
}

void TaskScheduler::Repeat(Component& owner, std::function<void()> call, float delay,
                           float period) {
  Entry e;
  e.owner = &owner;
  e.call = std::make_unique<std::function<void()>>(std::move(call));
  e.next = Time::time() + delay;
  e.period = period;
  e.interval = delay;
  entries.push_back(std::move(e));
}

void TaskScheduler::CancelRepeats(Component& owner) {
  for (Entry& e : entries) {
    if (e.owner == &owner && !e.handle) e.cancelled = true;
  }
}

void TaskScheduler::Forget(Component& owner) {
  StopAll(owner);
  CancelRepeats(owner);
}

void TaskScheduler::Step() {
  std::size_t count = entries.size();  // what starts now waits for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    if (entries[i].cancelled) continue;
    if (entries[i].handle) {
      if (IsDue(entries[i].handle.promise())) Resume(i);
    } else if (Reached(Time::time(), entries[i].next, entries[i].interval)) {
      entries[i].next += entries[i].period > 0 ? entries[i].period : 1e9;
      entries[i].interval = entries[i].period;
      std::function<void()>* call = entries[i].call.get();
      (*call)();
    }
  }
  std::erase_if(entries, [](const Entry& e) { return e.cancelled && !e.handle; });
}

void TaskScheduler::Clear() {
  for (Entry& e : entries) {
    if (e.handle) e.handle.destroy();
  }
  entries.clear();
}

std::size_t TaskScheduler::Count() {
  return std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.cancelled; });
}

}  // namespace engine
