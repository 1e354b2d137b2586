/*
 * Sets up the shared SDK state, makes placement slots on first use and finds the sender that goes
 * with each format's events.
 */
#include "mediation/sdk_core.h"

#include "engine/core/log.h"

namespace mediation {

SdkCore::SdkCore(AdConfig config, bool adsOn, std::uint64_t seed)
    : config(std::move(config)),
      adsOn(adsOn),
      random(seed),
      senders_{
          {"RewardedVideo"}, {"AutoRewardedVideo"}, {"AutoInterstitial"}, {"Banner"}, {"Native"}} {}

Slot& SdkCore::SlotFor(AdFormat format, const std::string& placementId) {
  // An existing slot is left as it is. Map nodes do not move, so the slot pointers held by videos
  // and native shows survive later insertions.
  auto [place, added] = slots.try_emplace({format, placementId});
  if (added) {
    place->second.format = format;
    place->second.placementId = placementId;
  }
  return place->second;
}

const AdSender& SdkCore::SenderOf(AdFormat format) const {
  return senders_[static_cast<std::size_t>(format)];
}

void SdkCore::Debug(const std::string& text) const {
  if (debug) engine::Log::Tagged("mediation", text);
}

}  // namespace mediation
