/*
 * Reports the SDK's state as JSON, at two depths: StatusText condenses one slot to a few flags,
 * while StateOf walks the slots, the running video and the revenue totals of the core. Both only
 * read, and both count a slot that still waits for initialisation as loading.
 */
#include "mediation/status.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "mediation/impressions.h"

namespace mediation {

using nlohmann::json;
using nlohmann::ordered_json;

std::string StatusText(const Slot* slot) {
  const bool ready = slot && slot->cached;
  // A request parked until initialisation counts as loading too, so a caller polling the status
  // does not take it for idle.
  const bool loading = slot && (slot->loading || slot->waitingInit);
  // ordered_json keeps the members in insertion order; plain json would sort them by key.
  ordered_json status = {{"isLoading", loading}, {"isReady", ready}};
  // The ad's JSON goes in as a string, so its quotes are escaped and a reader has to parse adInfo
  // a second time.
  if (ready) status["adInfo"] = slot->cached->info.rawJson;
  // With the default handler, dump throws on invalid UTF-8, which the ad's text could bring in;
  // replace writes a substitute character instead.
  return status.dump(-1, ' ', false, json::error_handler_t::replace);
}

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::AutoRewarded:
      return "autoRewarded";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Native:
      break;
  }
  return "native";
}

json StateOf(const SdkCore& core) {
  json placements = json::array();
  for (const auto& [key, slot] : core.slots) {
    placements.push_back({{"format", FormatName(slot.format)},
                          {"placement", slot.placementId},
                          {"cached", slot.cached.has_value()},
                          {"loading", slot.loading || slot.waitingInit},
                          {"shows", slot.shows},
                          {"lastError", slot.lastError.empty() ? json() : json(slot.lastError)},
                          {"capped", Capped(core, slot)}});
  }
  json showing = nullptr;
  if (core.video) {
    // A video that has ended but is not yet closed lies past endsAt, so the difference is held at
    // zero. The rounding below keeps milliseconds: 12.34567 becomes 12.346.
    const double left = std::max(0.0, core.video->endsAt - core.thread.now());
    showing = {{"format", FormatName(core.video->slot->format)},
               {"placement", core.video->slot->placementId},
               {"secondsLeft", std::round(left * 1000) / 1000}};
    if (core.video->info.isTest) showing["test"] = true;
  }
  // Rounding to a millionth of a dollar drops the noise of summed doubles: 0.30000000000000004 is
  // written as 0.3.
  return {{"initialised", core.initialised},
          {"adsOn", core.adsOn},
          {"consent", ConsentName(core.consent)},
          {"personalised", core.Personalised()},
          {"revenue", {{"impressions", core.impressions},
                       {"usd", std::round(core.revenueUsd * 1e6) / 1e6}}},
          {"placements", std::move(placements)},
          {"showing", std::move(showing)}};
}

}  // namespace mediation
