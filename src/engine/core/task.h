#pragma once
#include <cstddef>
#include <functional>

#include "engine/core/coroutine.h"

namespace engine {

class Component;

// What a frame task can wait for.
struct WaitForSeconds {  // game time
  float seconds;
};
struct WaitUntilGameTime {  // the wait of SECONDS that ends at game time UNTIL
  double until;
  float seconds;
};
struct WaitForSecondsRealtime {  // real time
  float seconds;
};
struct NextFrame {};

// A frame task: a coroutine owned by a component and stepped once per frame.
//   engine::Task Spawn() { for (;;) { co_await engine::WaitForSeconds{1}; ... } }
class Task {
 public:
  struct promise_type {
    enum class Wait { None, GameTime, RealTime, Frame };
    Wait wait = Wait::None;
    double until = 0;
    float seconds = 0;  // the wait asked for
    long long frame = 0;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitUntilGameTime w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);

    // Frames come from a recycling pool, so a steady game allocates none.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Task(Handle h) : handle_(h) {}
  Handle handle_;
};

// Runs every component's frame tasks and repeating timed calls.
class TaskScheduler {
 public:
  // Runs the task's first part at once, then steps it once per frame until it ends.
  static void Start(Component& owner, Task task);
  static void StopAll(Component& owner);  // frame tasks only, not repeating calls
  // Calls CALL after DELAY game seconds, then every PERIOD game seconds.
  static void Repeat(Component& owner, std::function<void()> call, float delay, float period);
  static void CancelRepeats(Component& owner);
  static void Forget(Component& owner);  // the component ends: drop all it owns

  static void Step();  // resumes what is due now
  static void Clear();
  static std::size_t Count();  // live tasks and repeating calls
};

}  // namespace engine
