// The handlers of the SDK's events, run on the main thread (see
// MediationAds::Attach).
#include <algorithm>

#include "ads/ad_constants.h"
#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

using mediation::AdEvent;
using mediation::AdSender;

// The literal carries its own spaces, so a sender S and an event E give "S onShow E". With isDebug
// off, msg keeps its last text; show only decides whether Status gets the line besides the log.
void MediationAds::DebugLine(const AdSender& sender, const char* literal, const AdEvent& e,
                             bool show) {
  if (!isDebug) return;
  msg = sender.ToString() + literal + e.ToString();
  engine::Log::Info(msg);
  if (show) Status(msg);
}

void MediationAds::DebugEvent(const AdSender& sender, const char* literal, const AdEvent& e) {
  // DebugLine has the same test, but returning from it would not stop ShowAdMessage below.
  // Handlers that call the two themselves still reach ShowAdMessage with isDebug off, where
  // isShowMessage decides.
  if (!isDebug) return;
  DebugLine(sender, literal, e, true);
  ShowAdMessage(e);
}

void MediationAds::onAdLoad(const AdSender& sender, const AdEvent& e) {
  DebugLine(sender, " onAdLoad ", e, false);
  Status("已加载广告");
  ShowAdMessage(e);
}

void MediationAds::onAdLoadFail(const AdSender&, const AdEvent& e) {
  if (!isDebug) return;
  msg = e.errorCode + " 广告加载失败，发生错误 " + e.errorMessage;
  engine::Log::Info(msg);
  Status(msg);
  CheckStatusMessage();
}

void MediationAds::onAdVideoStartEvent(const AdSender& sender, const AdEvent& e) {
  DebugEvent(sender, " onAdVideoStartEvent ", e);
}

void MediationAds::onAdVideoEndEvent(const AdSender& sender, const AdEvent& e) {
  DebugEvent(sender, " onAdVideoEndEvent ", e);
}

void MediationAds::onAdVideoPlayFail(const AdSender&, const AdEvent& e) {
  // Ahead of the debug test, so that the player's message and the tagged log line come out with
  // isDebug off too.
  ReportPlayFail(e);
  if (!isDebug) return;
  msg = e.errorCode + " 广告播放失败，发生错误 " + e.errorMessage;
  engine::Log::Info(msg);
  Status(msg);
  ShowAdMessage(e);
}

void MediationAds::ReportPlayFail(const AdEvent& e) {
  // A video this controller showed: the player sees why nothing plays.
  if (SdkManager::Instance) SdkManager::Instance->OnAdError(e.errorCode, e.errorMessage);
  engine::Log::Tagged(AdConstants::tagForLog, "OnError" + e.errorMessage);
}

void MediationAds::onVideoLoad(const AdSender& sender, const AdEvent& e) {
  // Only the load being waited for may change the state: an answer for another placement, or one
  // that comes when nothing is Loading, is just shown. Success also clears the wait, so the next
  // failure starts again from retryDelay.
  if (video_ == Video::Loading && e.placementId == videoId_) {
    video_ = Video::Cached;
    retryWait_ = 0;
  }
  onAdLoad(sender, e);
}

void MediationAds::onVideoLoadFail(const AdSender& sender, const AdEvent& e) {
  onAdLoadFail(sender, e);
  // Without this test a failure for another placement would throw away a Cached video or lengthen
  // the wait.
  if (video_ != Video::Loading || e.placementId != videoId_) return;
  video_ = Video::None;
  // Doubles the wait after each failure in a row, up to the ceiling: with a retryDelay of 5 and a
  // ceiling of 30, say, the waits are 5, 10, 20, 30, 30. Nothing loads here; retryAt_ only records
  // the time.
  retryWait_ = retryWait_ == 0 ? retryDelay : std::min(retryWait_ * 2, retryDelayCeiling);
  retryAt_ = engine::Time::realtimeSinceStartup() + retryWait_;
}

void MediationAds::onVideoPlayFail(const AdSender& sender, const AdEvent& e) {
  onAdVideoPlayFail(sender, e);
  // Still cached: Play may try again; gone with the failed play: load another.
  if (e.placementId != mPlacementId_rewardvideo) return;
  if (IsVideoReady()) {
    video_ = Video::Cached;
    videoId_ = e.placementId;
  } else {
    loadVideo();
  }
}

void MediationAds::onAdClick(const AdSender& sender, const AdEvent& e) {
  DebugEvent(sender, " onAdClick ", e);
}

void MediationAds::onReward(const AdSender& sender, const AdEvent& e) {
  if (isDebug) {
    DebugLine(sender, " onReward ", e, true);
    ShowAdMessage(e);
  }
  // Outside the debug test, since the close handler reports the result by this flag. The reward
  // has to arrive before the close, which reads and clears it.
  isRewarded = true;
}

void MediationAds::onAdVideoClosedEvent(const AdSender& sender, const AdEvent& e) {
  DebugLine(sender, " onAdVideoClosedEvent ", e, false);
  Status(isRewarded ? "已完成奖励" : "跳过广告");
  if (SdkManager::Instance) SdkManager::Instance->OnAdsCloseCallBack(isRewarded);
  // Cleared only after the callback has had it; left set, it would turn the next skipped video
  // into a rewarded one.
  isRewarded = false;
  ShowAdMessage(e);
}

void MediationAds::onShow(const AdSender& sender, const AdEvent& e) {
  // In debug the raw line reaches Status first and the fixed message second, so the message is the
  // later of the two.
  DebugLine(sender, " onShow ", e, true);
  Status("即将播放广告");
  ShowAdMessage(e);
}

void MediationAds::onAdClose(const AdSender& sender, const AdEvent& e) {
  DebugLine(sender, " onAdClose ", e, false);
  Status("关闭广告");
  ShowAdMessage(e);
}

void MediationAds::onAdShowFail(const AdSender& sender, const AdEvent& e) {
  DebugLine(sender, " onAdShowFail ", e, true);
  Status("广告展示失败，请稍后重试");
  ShowAdMessage(e);
}

void MediationAds::startVideoPlayback(const AdSender& sender, const AdEvent& e) {
  DebugLine(sender, " startVideoPlayback ", e, true);
  Status("开始播放广告");
  ShowAdMessage(e);
}

void MediationAds::endVideoPlayback(const AdSender& sender, const AdEvent& e) {
  DebugEvent(sender, " endVideoPlayback ", e);
}

void MediationAds::failVideoPlayback(const AdSender& sender, const AdEvent& e) {
  DebugLine(sender, " failVideoPlayback ", e, true);
  Status("广告加载失败，请稍后重试");
  ShowAdMessage(e);
}

void MediationAds::onAdImpress(const AdSender& sender, const AdEvent& e) {
  DebugEvent(sender, " onAdImpress ", e);
}

void MediationAds::onAdAutoRefresh(const AdSender& sender, const AdEvent& e) {
  DebugEvent(sender, " onAdAutoRefresh ", e);
}

void MediationAds::onAdAutoRefreshFail(const AdSender& sender, const AdEvent& e) {
  DebugEvent(sender, " onAdAutoRefreshFail ", e);
}

void MediationAds::onAdCloseButtonTapped(const AdSender& sender, const AdEvent& e) {
  DebugEvent(sender, " onAdCloseButtonTapped ", e);
}
