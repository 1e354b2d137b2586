#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "mediation/sdk_core.h"

/// The SDK's state as text: a placement's status query and the run's dump. Lock held.
namespace mediation {

/// {"isLoading": bool, "isReady": bool, "adInfo": "<JSON text>"}, the last member only while an
/// ad is cached. SLOT may be null (a placement never used).
std::string StatusText(const Slot* slot);
/// initialised, adsOn, consent, personalised, revenue {impressions, usd}, per placement
/// (format, placement, cached, loading, shows, lastError, capped) and the showing video (format,
/// placement, secondsLeft, and "test": true for a test ad) or null. Holds no credential.
nlohmann::json StateOf(const SdkCore& core);
const char* FormatName(AdFormat format);

}  // namespace mediation
