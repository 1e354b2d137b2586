/*
 * Drives rewarded videos through two SDK facilities: the plain one, loaded on request, and the
 * auto-loading one. Both loads use the stored adid, which LoadRewardVideoAd sets, and both report
 * to the same kind of handlers and the same log. Handlers are subscribed before an ad is asked
 * for. A reward sets isComplate, which ShowRewardVideoAd clears first, so the flag tells whether a
 * reward has come since the last show.
 */
#include "ads/mediation_reward_video.h"

#include "ads/ad_constants.h"
#include "ads/ad_extras.h"
#include "ads/sdk_manager.h"
#include "ads/wrapper_log.h"
#include "engine/core/main_thread.h"
#include "mediation/sdk.h"

namespace {

using mediation::AdEvent;
using mediation::AdSender;

mediation::Sdk& Sdk() { return mediation::Sdk::Current(); }

constexpr char kOnAdLoad[] = " 正在加载 ";
constexpr char kOnAdVideoStart[] = " 开始广告 ";
constexpr char kOnAdVideoEnd[] = " 结束广告 ";
constexpr char kOnAdClick[] = " 点击广告 ";
constexpr char kOnAdVideoClosed[] = " 关闭广告 ";

}  // namespace

// The handlers with effects besides their line.
struct RewardVideoHandlers {
  static void onAdLoadFail(WrapperLog& log, const AdSender& sender, const AdEvent& e) {
    log.Event(sender, " 广告加载错误 ", e);
    MediationRewardVideo::isLoaded = false;
  }
  static void onAdVideoPlayFail(WrapperLog& log, const AdSender& sender, const AdEvent& e) {
    log.Event(sender, " 广告播放失败 ", e);
    // The ad manager changes an on-screen text: on the main thread.
    engine::MainThread::Post([code = e.errorCode, message = e.errorMessage] {
      if (SdkManager::Instance) SdkManager::Instance->OnAdError(code, message);
    });
    log.Tagged(AdConstants::tagForLog, "OnError" + e.errorMessage);
  }
  static void onReward(WrapperLog& log, const AdSender& sender, const AdEvent& e) {
    MediationRewardVideo::isComplate = true;
    log.Event(sender, " onReward ", e);
  }
  static void Subscribe(std::vector<mediation::Subscription>& subscriptions,
                        mediation::RewardedEvents& events, const std::shared_ptr<WrapperLog>& log) {
    SubscribeShared(subscriptions, events.onAdLoad, log, &LoggedEvent<kOnAdLoad>);
    SubscribeShared(subscriptions, events.onAdLoadFail, log, &onAdLoadFail);
    SubscribeShared(subscriptions, events.onAdVideoStart, log, &LoggedEvent<kOnAdVideoStart>);
    SubscribeShared(subscriptions, events.onAdVideoEnd, log, &LoggedEvent<kOnAdVideoEnd>);
    SubscribeShared(subscriptions, events.onAdVideoFail, log, &onAdVideoPlayFail);
    SubscribeShared(subscriptions, events.onAdClick, log, &LoggedEvent<kOnAdClick>);
    SubscribeShared(subscriptions, events.onReward, log, &onReward);
    SubscribeShared(subscriptions, events.onAdVideoClose, log, &LoggedEvent<kOnAdVideoClosed>);
  }
};

MediationRewardVideo::MediationRewardVideo() : log(std::make_shared<WrapperLog>(false)) {}

std::string MediationRewardVideo::Msg() const { return log->msg(); }

void MediationRewardVideo::LoadRewardVideoAd(const std::string& newAdid) {
  // Tests the adid already stored: while its video is ready the call ends here and newAdid is not
  // taken.
  if (IsReady()) return;
  isLoaded = false;
  adid = newAdid;
  AddLoadAdPlacementID();
}

bool MediationRewardVideo::IsReady() { return Sdk().rewardedVideo().IsReady(adid); }

void MediationRewardVideo::ShowRewardVideoAd(const std::string& showPos, const std::string& adId,
                                             bool debug) {
  // Before Show, so that a reward for this video cannot be wiped out.
  isComplate = false;
  pos = showPos;
  log->SetDebug(debug);
  log->Line(" ShowAutoAd " + adid);
  // Shows the adId passed in, while IsReady asks about the stored adid; a caller who tests first
  // has to pass the same one.
  Sdk().rewardedVideo().Show(adId);
}

void MediationRewardVideo::LoadVideo() { AddLoadAdPlacementID(); }

bool MediationRewardVideo::IsAutoReady() { return Sdk().autoRewardedVideo().IsReady(adid); }

void MediationRewardVideo::LoadAutoVideo() {
  // Extras go first, so that they are in place when the placement is added and the SDK may start
  // loading it.
  SetAutoLoadVideoExtra();
  AddAutoLoadAdPlacementID();
}

void MediationRewardVideo::SetAutoLoadVideoExtra() {
  log->Line(" SetAutoLoadVideoExtra " + adid);
  Sdk().autoRewardedVideo().SetLocalExtras(adid, UserExtras());
}

void MediationRewardVideo::AddAutoLoadAdPlacementID() {
  log->Line(" AddAutoLoadAdPlacementID " + adid);
  RewardVideoHandlers::Subscribe(subscriptions, Sdk().autoRewardedVideo().events(), log);
  Sdk().autoRewardedVideo().AddPlacements({adid});
}

void MediationRewardVideo::AddLoadAdPlacementID() {
  log->Line(" AddAutoLoadAdPlacementID " + adid);
  // LoadVideo and LoadRewardVideoAd both come through here, possibly many times; a second
  // subscription would run the handlers twice for one event.
  if (!isAddLisener) {
    isAddLisener = true;
    RewardVideoHandlers::Subscribe(subscriptions, Sdk().rewardedVideo().events(), log);
  }
  Sdk().rewardedVideo().Load(adid, UserExtras());
}
