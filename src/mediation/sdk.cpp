/*
 * Holds the process-wide pointer to the SDK in service, which it does not own. Current() ends the
 * process while none is set, so a caller that may run without one asks HasCurrent() first.
 */
#include "mediation/sdk.h"

#include <atomic>
#include <cstdlib>

#include "engine/core/log.h"

namespace mediation {
namespace {

std::atomic<Sdk*> current{nullptr};

}  // namespace

const char* ConsentName(Consent consent) {
  switch (consent) {
    case Consent::Granted:
      return "granted";
    case Consent::Denied:
      return "denied";
    case Consent::Unknown:
      break;
  }
  return "unknown";
}

Sdk& Sdk::Current() {
  Sdk* sdk = current.load();
  if (!sdk) {
    engine::Log::Error("mediation: no SDK installed");
    std::abort();
  }
  return *sdk;
}

bool Sdk::HasCurrent() { return current.load() != nullptr; }

void Sdk::SetCurrent(Sdk* sdk) { current.store(sdk); }

}  // namespace mediation
