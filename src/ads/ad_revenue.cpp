/*
 * Keeps running totals of ad impressions and revenue. SDK events are posted to the main thread,
 * where OnRevenue adds them up and, in debug mode, logs them.
 */
#include "ads/ad_revenue.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "mediation/sdk.h"

void AdRevenue::Start() {
  if (!mediation::Sdk::HasCurrent()) return;
  std::weak_ptr<char> alive = alive_;
  subscription_ = mediation::Sdk::Current().onAdRevenue().Subscribe(
      [this, alive](const mediation::AdSender& sender, const mediation::AdEvent& e) {
        engine::MainThread::Post([this, alive, sender, e] {
          // The post can outlive the component, so alive is tested before this is used.
          if (alive.lock()) OnRevenue(sender, e);
        });
      });
}

void AdRevenue::OnRevenue(const mediation::AdSender& sender, const mediation::AdEvent& e) {
  ++impressions;
  usd += e.revenueUsd;
  if (!isDebug) return;
  // A longer line is cut at 159 characters.
  char line[160];
  std::snprintf(line, sizeof line, "ad revenue: %s %s %.6f USD (%d impressions, %.6f USD)",
                sender.name.c_str(), e.placementId.c_str(), e.revenueUsd, impressions, usd);
  engine::Log::Info(line);
}
