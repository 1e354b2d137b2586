/*
 * Keeps the player's consent and the recent shows of capped placements as text in the engine's
 * preferences store. Loading turns that text back into values and falls back to Unknown or an
 * empty list when it can't, so callers get a usable value either way. Both save functions end with
 * Prefs::Save, so a change doesn't wait for a later write.
 */
#include "mediation/sdk_store.h"

#include <cstdio>
#include <sstream>

#include "engine/core/log.h"
#include "engine/prefs/prefs_store.h"

namespace mediation {
namespace {

constexpr const char* kConsentKey = "AdConsent";

std::string CapKey(const std::string& placementId) { return "AdCapShows." + placementId; }

}  // namespace

Consent LoadConsent() {
  if (!engine::Prefs::HasKey(kConsentKey)) return Consent::Unknown;
  const std::string stored = engine::Prefs::GetString(kConsentKey);
  if (stored == "granted") return Consent::Granted;
  if (stored == "denied") return Consent::Denied;
  engine::Log::Error(std::string("mediation: the stored ") + kConsentKey +
                     " is neither \"granted\" nor \"denied\": consent is unknown");
  return Consent::Unknown;
}

void SaveConsent(Consent consent) {
  if (consent == Consent::Unknown) {
    engine::Prefs::DeleteKey(kConsentKey);
  } else {
    engine::Prefs::SetString(kConsentKey, ConsentName(consent));
  }
  engine::Prefs::Save();
}

std::deque<double> LoadCapShows(const std::string& placementId) {
  std::deque<double> shows;
  const std::string key = CapKey(placementId);
  if (!engine::Prefs::HasKey(key)) return shows;
  std::istringstream text(engine::Prefs::GetString(key));
  double moment = 0;
  while (text >> moment) shows.push_back(moment);
  // Extraction stops either at the end of the text or at something that is not a number. Only the
  // second leaves eof unset: "12.5 x" reads 12.5, then fails on x, and the whole list is dropped.
  if (!text.eof()) {
    engine::Log::Error("mediation: the stored " + key + " is not a list of moments: dropped");
    shows.clear();
  }
  return shows;
}

void SaveCapShows(const std::string& placementId, const std::deque<double>& shows) {
  std::string text;
  char moment[32];
  for (double show : shows) {
    // Three decimals keep milliseconds; a present-day moment such as 1700000000.125 takes 14
    // characters of the 32.
    std::snprintf(moment, sizeof moment, "%.3f", show);
    if (!text.empty()) text += ' ';
    text += moment;
  }
  engine::Prefs::SetString(CapKey(placementId), text);
  engine::Prefs::Save();
}

}  // namespace mediation
