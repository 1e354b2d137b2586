#pragma once
#include <memory>

#include "engine/core/component.h"
#include "mediation/ad_events.h"

// The game's tally of the SDK's revenue events: one per impression, handed to the main thread.
// While `isDebug` is set each one writes a log line with the running totals. It listens from its
// start to its end. Main thread.
class AdRevenue : public engine::Component {
 public:
  bool isDebug = false;
  int impressions = 0;  // heard so far
  double usd = 0;

  void Start() override;

 private:
  void OnRevenue(const mediation::AdSender& sender, const mediation::AdEvent& e);

  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // for posted events
  mediation::Subscription subscription_;
};
