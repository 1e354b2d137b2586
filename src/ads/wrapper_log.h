#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "mediation/ad_events.h"

// What a format wrapper's event handlers touch where the SDK delivers them (its
// own thread): the wrapper's debug switch and its last composed line `msg`. The
// subscriptions share it, so it outlives the wrapper component; each step is
// safe from any thread.
class WrapperLog {
 public:
  explicit WrapperLog(bool debug = false) : isDebug_(debug) {}

  bool isDebug() const { return isDebug_.load(); }
  void SetDebug(bool debug) { isDebug_.store(debug); }
  std::string msg() const;

  // While debugging: LINE becomes msg and goes to the log.
  void Line(const std::string& line);
  // While debugging: LINE goes to the log; msg stays.
  void Write(const std::string& line) const;
  // While debugging: the handler's line, the sender, TEXT and the event joined.
  void Event(const mediation::AdSender& sender, const char* text, const mediation::AdEvent& e);
  // Always: LINE becomes msg and goes to the log under TAG.
  void Tagged(const char* tag, const std::string& line);

 private:
  void Store(const std::string& line);

  std::atomic<bool> isDebug_;
  mutable std::mutex mutex_;
  std::string msg_;
};

// A handler that only writes its line (the sender, TEXT and the event) while debugging.
template <const char* Text>
void LoggedEvent(WrapperLog& log, const mediation::AdSender& sender, const mediation::AdEvent& e) {
  log.Event(sender, Text, e);
}

// Subscribes HANDLER to SOURCE over the shared STATE (a WrapperLog or a state
// holding one); the subscription lasts while the handle kept in KEPT does.
template <class State>
void SubscribeShared(std::vector<mediation::Subscription>& kept, mediation::AdEventSource& source,
                     const std::shared_ptr<State>& state,
                     void (*handler)(State&, const mediation::AdSender&,
                                     const mediation::AdEvent&)) {
  kept.push_back(source.Subscribe([state, handler](const mediation::AdSender& sender,
                                                   const mediation::AdEvent& e) {
    handler(*state, sender, e);
  }));
}
