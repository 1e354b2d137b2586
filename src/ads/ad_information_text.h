#pragma once
#include <sstream>
#include <string>

#include "mediation/ad_types.h"

// The texts of the rewarded controller's ad-information message.

// Writes into SB (cleared first) the message of an event about PLACEMENTID: placement, price,
// revenue, header bidding or not, and the price's precision.
void WriteAdInformation(std::ostringstream& sb, const std::string& placementId,
                        const mediation::AdInfo& info);
// The fixed help line on eCPM precision, ending with PRECISION in brackets.
std::string PrecisionHelpLine(const std::string& precision);
// The message of a status query's JSON text: the ad unit and price of its "adInfo" when it
// holds a record, else "[No AdInfo]" followed by the text.
std::string StatusQueryText(const std::string& callbackJson);
