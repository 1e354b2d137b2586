#pragma once
#include <string>

#include "mediation/auction.h"
#include "mediation/sdk_core.h"

/// Loading, caching and auto-reloading ads. Every function takes the state lock held.
namespace mediation {

/// Empty when ads are on and PLACEMENTID is well formed; else the error code, with MESSAGE.
std::string PlacementProblem(const SdkCore& core, const std::string& placementId,
                             std::string& message);
/// The slot of a well-formed placement id; nullptr after raising the load-failure event of
/// FORMAT when the id is malformed or ads are off.
Slot* SlotToLoad(SdkCore& core, AdFormat format, const std::string& placementId);
/// A load the caller asked for (it waits while Init is under way): the checks, the extras kept for the slot, then StartLoad.
void LoadAsked(SdkCore& core, AdFormat format, const std::string& placementId,
               const Extras& extras);
void LoadAsked(SdkCore& core, AdFormat format, const std::string& placementId,
               const ObjectExtras& extras);
/// Asks the slot's ad sources (after the checks); the outcome comes as an event. A load while
/// one runs joins it; a load while an ad is cached announces that ad again (banners load anew).
void StartLoad(SdkCore& core, Slot& slot);
/// The slot is kept loaded from now on: after a show, an expiry or a failure it loads again.
void KeepLoaded(SdkCore& core, Slot& slot);
/// The cached ad of the slot leaves the cache to be shown (the caller counts the impression),
/// and is reloaded when kept loaded.
LoadedAd TakeCached(SdkCore& core, Slot& slot);
/// Draws every source's answer and runs the auction of one request for SLOT.
AuctionResult AskSources(SdkCore& core, const Slot& slot);
/// The ad of RESULT's winner, bought by a request that was PERSONALISED or not.
LoadedAd Bought(SdkCore& core, const Slot& slot, const AuctionResult& result, bool personalised);
/// An Init has completed: the loads that wait for it, and the kept-loaded slots, start now (or
/// fail when the SDK is not initialised).
void CompleteInit(SdkCore& core);
/// Consent is no longer granted: the personalised loads under way are asked again and the cached
/// personalised ads that are not on screen are dropped.
void ConsentWithdrawn(SdkCore& core);

/// The event record of SLOT about AD (none for a failure).
AdEvent EventOf(const Slot& slot, const AdInfo* info);
AdEvent FailureOf(const Slot& slot, const std::string& code, const std::string& message);

}  // namespace mediation
