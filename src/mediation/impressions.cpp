/*
 * Records impressions, applies frequency caps over a sliding window and turns each impression into
 * revenue. The cap functions and Impression share core.capShows, the show times by placement id:
 * LoadStoredShows fills it, each look drops expired times, and Impression adds a time and saves
 * the list. Impression does not check the cap itself, so callers ask CapProblem or Capped
 * beforehand.
 */
#include "mediation/impressions.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/platform/wall_clock.h"
#include "mediation/loads.h"
#include "mediation/sdk_store.h"

namespace mediation {
namespace {

const FrequencyCap* CapOf(const SdkCore& core, const Slot& slot) {
  auto found = core.config.frequencyCaps.find(slot.placementId);
  return found == core.config.frequencyCaps.end() ? nullptr : &found->second;
}

// The shows of SLOT's placement within its cap's window, oldest first. A moment ahead of the
// clock (the clock was set back) counts as now, so no show stays counted for longer than the
// window from here.
std::deque<double>& RecentShows(const SdkCore& core, const Slot& slot, const FrequencyCap& cap) {
  // The key is the placement id alone, so slots of different formats with the same id would share
  // one count.
  std::deque<double>& shows = core.capShows[slot.placementId];
  // A show exactly as old as the window is already out: with 60 s and a clock at 1000, times up to
  // 940 are dropped.
  const double now = CapClock();
  for (double& show : shows) show = std::min(show, now);
  while (!shows.empty() && shows.front() <= now - cap.seconds) shows.pop_front();
  return shows;
}

// USD for AMOUNT in CURRENCY; 0 when no rate is known.
double InUsd(const SdkCore& core, double amount, const std::string& currency) {
  if (currency == "USD") return amount;
  auto rate = core.config.usdRates.find(currency);
  if (rate != core.config.usdRates.end()) return amount * rate->second;
  core.Debug("no USD rate for " + currency + ": the impression counts no revenue");
  return 0;
}

}  // namespace

void LoadStoredShows(SdkCore& core) {
  for (const auto& [placementId, cap] : core.config.frequencyCaps) {
    std::deque<double> shows = LoadCapShows(placementId);
    // RecentShows drops expired times from the front only, which needs them in ascending order.
    std::sort(shows.begin(), shows.end());
    core.capShows[placementId] = std::move(shows);
  }
}

// Wall-clock seconds, because the times are stored and compared again in a later run, where a
// steady clock may have another starting point.
double CapClock() {
  using std::chrono::duration;
  return duration<double>(engine::WallClock::Now().time_since_epoch()).count();
}

std::string CapProblem(const SdkCore& core, const Slot& slot) {
  const FrequencyCap* cap = CapOf(core, slot);
  if (!cap) return {};
  const std::deque<double>& shows = RecentShows(core, slot, *cap);
  if (static_cast<int>(shows.size()) < cap->count) return {};
  const auto count = std::to_string(cap->count);
  const auto window = std::to_string(static_cast<long long>(std::ceil(cap->seconds)));
  if (shows.empty()) return "placement " + slot.placementId + " is capped at 0 shows";
  // The wait lasts until the count-th newest show expires. With 3 shows allowed in 60 s and shows
  // at 10, 20, 30 and 40, that is index 1, the show at 20, which leaves at 80.
  const double wait = shows[shows.size() - cap->count] + cap->seconds - CapClock();
  return "placement " + slot.placementId + " is capped: " + count + " shows in " + window +
         " s reached; the next show in " +
         std::to_string(static_cast<long long>(std::ceil(std::max(0.0, wait)))) + " s";
}

bool Capped(const SdkCore& core, const Slot& slot) {
  const FrequencyCap* cap = CapOf(core, slot);
  return cap && static_cast<int>(RecentShows(core, slot, *cap).size()) >= cap->count;
}

void Impression(SdkCore& core, Slot& slot, const AdInfo& info) {
  ++slot.shows;
  if (const FrequencyCap* cap = CapOf(core, slot)) {
    // Expired times are dropped before the new one is added, so the saved list does not keep
    // growing.
    std::deque<double>& shows = RecentShows(core, slot, *cap);
    shows.push_back(CapClock());
    SaveCapShows(slot.placementId, shows);
  }
  AdEvent revenue = EventOf(slot, &info);
  // An eCPM of 5 in a currency worth 0.2 USD earns 0.001 USD. A test ad still counts as an
  // impression and towards the cap.
  revenue.revenueUsd = info.isTest ? 0 : InUsd(core, info.ecpm / 1000, info.currency);
  ++core.impressions;
  core.revenueUsd += revenue.revenueUsd;
  core.Emit(core.revenueEvents, slot.format, std::move(revenue));
}

}  // namespace mediation
