/*
 * Keeps the handlers of one event and runs them in the order they subscribed, under a mutex that
 * the source shares with its handles. Raise copies the entry list, then marks each entry as
 * running and calls its handler with the mutex released. End marks an entry ended, removes it and
 * waits until no other thread is inside its handler. Handles hold the shared state weakly, so one
 * that outlives its source finds nothing to end.
 */
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "mediation/ad_events.h"

namespace mediation {

struct Subscription::Entry {
  explicit Entry(AdHandler handler) : handler(std::move(handler)) {}
  const AdHandler handler;
  bool ended = false;  // the rest guarded by the source's mutex
  int running = 0;
  // Lets End recognise a call made from inside the handler itself, where waiting for the handler
  // to return would never finish.
  std::thread::id runningOn;
};

struct Subscription::Shared {
  std::mutex mutex;
  std::condition_variable idle;  // a handler call has returned
  std::vector<std::shared_ptr<Entry>> entries;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    End();
    source_ = std::move(other.source_);
    entry_ = std::move(other.entry_);
  }
  return *this;
}

void Subscription::End() {
  // Moving the entry out makes a second End, or the destructor after an End, return at the null
  // check.
  const std::shared_ptr<Entry> entry = std::move(entry_);
  const std::shared_ptr<Shared> source = source_.lock();
  source_.reset();
  if (!entry || !source) return;
  std::unique_lock lock(source->mutex);
  // Removal alone is not enough: a raise that has already copied the list still holds this entry
  // and looks at the flag before calling.
  entry->ended = true;
  std::erase(source->entries, entry);
  // A call under way on another thread finishes before the listener may go.
  source->idle.wait(lock, [&] {
    return entry->running == 0 || entry->runningOn == std::this_thread::get_id();
  });
}

bool Subscription::active() const {
  const std::shared_ptr<Shared> source = source_.lock();
  if (!entry_ || !source) return false;
  std::lock_guard lock(source->mutex);
  return !entry_->ended;
}

AdEventSource::AdEventSource() : shared_(std::make_shared<Subscription::Shared>()) {}

Subscription AdEventSource::Subscribe(AdHandler handler) {
  auto entry = std::make_shared<Subscription::Entry>(std::move(handler));
  std::lock_guard lock(shared_->mutex);
  shared_->entries.push_back(entry);
  return Subscription(shared_, std::move(entry));
}

void AdEventSource::Raise(const AdSender& sender, const AdEvent& event) {
  // Handlers run outside the lock so they may subscribe and end subscriptions.
  std::vector<std::shared_ptr<Subscription::Entry>> entries;
  {
    std::lock_guard lock(shared_->mutex);
    entries = shared_->entries;
  }
  for (const std::shared_ptr<Subscription::Entry>& entry : entries) {
    {
      std::lock_guard lock(shared_->mutex);
      // Checked just before each call, since an earlier handler of this same raise may have ended
      // this entry.
      if (entry->ended) continue;
      ++entry->running;
      entry->runningOn = std::this_thread::get_id();
    }
    if (entry->handler) entry->handler(sender, event);
    {
      std::lock_guard lock(shared_->mutex);
      --entry->running;
    }
    // One condition variable serves every entry, so all waiters wake and each checks its own
    // entry.
    shared_->idle.notify_all();
  }
}

std::size_t AdEventSource::subscriptions() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->entries.size();
}

}  // namespace mediation
