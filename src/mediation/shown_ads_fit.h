#pragma once
#include "mediation/ad_types.h"

namespace mediation {

struct SdkCore;

/// The game's view moved from FROM to TO, both in screen pixels (the window changed shape):
/// every shown banner and native ad, placed for the old view, goes to the same place of the new
/// one, in proportion. SDK mutex held.
void FitShownAds(SdkCore& core, const AdRect& from, const AdRect& to);

}  // namespace mediation
