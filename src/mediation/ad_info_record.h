#pragma once
#include <string>

#include "mediation/ad_config.h"
#include "mediation/ad_types.h"

namespace mediation {

/// The ad-information record of an ad that SOURCE filled for PLACEMENTID: its price, the
/// revenue (eCPM / 1000), the raw JSON text and the two ordered views. SHOWID tells the loads of
/// one SDK apart.
AdInfo DescribeAd(const AdSource& source, const std::string& placementId, long long showId);

}  // namespace mediation
