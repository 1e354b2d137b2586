#pragma once
#include <deque>
#include <string>

#include "mediation/sdk.h"

/// What the SDK keeps across starts, in the engine's preferences store: the player's consent
/// under "AdConsent" ("granted" or "denied"), and under "AdCapShows.<placement id>" the recent
/// shows of each frequency-capped placement (seconds since the epoch, oldest first, separated
/// by spaces). Each write saves the store at once. Any thread.
namespace mediation {

/// Unknown when nothing is stored; an unreadable entry is Unknown too, with an error line.
Consent LoadConsent();
void SaveConsent(Consent consent);  // Unknown removes the entry

/// The stored show moments of PLACEMENTID; an unreadable entry is dropped with an error line.
std::deque<double> LoadCapShows(const std::string& placementId);
void SaveCapShows(const std::string& placementId, const std::deque<double>& shows);

}  // namespace mediation
