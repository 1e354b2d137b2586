#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Callbacks that an event calls in the order they were added. A listener may add or remove
// listeners while the event runs; the change applies from the next call.
template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) listeners_.push_back(std::move(listener));
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    std::vector<Listener> snapshot = listeners_;
    for (const Listener& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
