#pragma once

#include "mediation/local_sdk.h"

/// Puts our own SDK into service for the process. Main thread.
namespace mediation {

/// SDK becomes Sdk::Current(), its configuration AppAdConfig's, and it advances with the engine's real time at the start of every
/// frame (before the main-thread queue drains). One SDK at a time; installing another replaces it.
void Install(LocalSdk& sdk);
/// Undoes Install of SDK (nothing when another one is installed); call before SDK ends.
void Uninstall(LocalSdk& sdk);

}  // namespace mediation
