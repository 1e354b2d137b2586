/*
 * Keeps at most one LocalSdk in service and never owns it, so Uninstall has to run before that SDK
 * ends.
 */
#include "mediation/install.h"

#include "engine/runtime/frame_start_hooks.h"
#include "mediation/app_ad_config.h"

namespace mediation {
namespace {

LocalSdk* installed = nullptr;
int hookId = 0;

}  // namespace

void Install(LocalSdk& sdk) {
  // The old one goes first, or its frame hook would stay registered once hookId is overwritten.
  if (installed) Uninstall(*installed);
  installed = &sdk;
  hookId = engine::FrameStartHooks::Add([&sdk](double realSeconds) { sdk.AdvanceTo(realSeconds); });
  Sdk::SetCurrent(&sdk);
  AppAdConfig::Set(&sdk.config(), sdk.adsOn());
}

void Uninstall(LocalSdk& sdk) {
  if (installed != &sdk) return;
  engine::FrameStartHooks::Remove(hookId);
  installed = nullptr;
  hookId = 0;
  Sdk::SetCurrent(nullptr);
  AppAdConfig::Set(nullptr, false);
}

}  // namespace mediation
