#pragma once
#include <string>

#include "mediation/sdk_core.h"

/// What each impression (a video started, a banner creative or a native ad shown) counts: the
/// slot's shows, the frequency cap of its placement and the revenue. Lock held.
namespace mediation {

/// The stored shows of every capped placement; at the SDK's start.
void LoadStoredShows(SdkCore& core);
/// Seconds since the epoch on the device's wall clock: the caps' clock, which runs across starts.
double CapClock();
/// Empty when SLOT may show now; else why not ("placement ... is capped: ...").
std::string CapProblem(const SdkCore& core, const Slot& slot);
bool Capped(const SdkCore& core, const Slot& slot);

/// Counts an impression of the ad INFO in SLOT and raises its revenue event.
void Impression(SdkCore& core, Slot& slot, const AdInfo& info);

}  // namespace mediation
