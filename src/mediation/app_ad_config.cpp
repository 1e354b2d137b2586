/*
 * Holds a pointer to the running configuration, which must stay alive until Set replaces or clears
 * it.
 */
#include "mediation/app_ad_config.h"

namespace mediation {
namespace {

const AdConfig* current = nullptr;
bool adsOn = false;

}  // namespace

const AdConfig* AppAdConfig::Current() { return current; }

bool AppAdConfig::AdsOn() { return current && adsOn; }

void AppAdConfig::Set(const AdConfig* config, bool on) {
  current = config;
  adsOn = config && on;
}

}  // namespace mediation
