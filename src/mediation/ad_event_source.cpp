#include "mediation/ad_events.h"

namespace mediation {

void AdEventSource::Subscribe(AdHandler handler) {
  auto shared = std::make_shared<const AdHandler>(std::move(handler));
  std::lock_guard lock(mutex_);
  handlers_.push_back(std::move(shared));
}

void AdEventSource::Raise(const AdSender& sender, const AdEvent& event) {
  // Handlers run outside the lock so they may subscribe more; a handler added while this raise
  // runs waits for the next one.
  std::size_t count = 0;
  {
    std::lock_guard lock(mutex_);
    count = handlers_.size();
  }
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<const AdHandler> handler;
    {
      std::lock_guard lock(mutex_);
      handler = handlers_[i];
    }
    if (*handler) (*handler)(sender, event);
  }
}

std::size_t AdEventSource::subscriptions() const {
  std::lock_guard lock(mutex_);
  return handlers_.size();
}

}  // namespace mediation
