// The rewarded-ad members of the game controller: the day's count of rewarded videos against
// the daily cap, the countdown before the next load, and the effect of a closed video.
#include <algorithm>
#include <cstdio>
#include <string>

#include "ads/sdk_manager.h"
#include "engine/core/log.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/text.h"
#include "game/game_mananger.h"
#include "timekeeping/save_time.h"
#include "ui/set_panel.h"

namespace {

// "PlayAdCount" followed by the local date as yyyyMMdd.
std::string DayKey(const engine::LocalDateTime& now) {
  char date[16];
  // The padded date gives each day its own key, so a new day starts at count 0 without any reset.
  std::snprintf(date, sizeof date, "%04d%02d%02d", now.year, now.month, now.day);
  return std::string("PlayAdCount") + date;
}

}  // namespace

void GameMananger::InitAd() {
  // The count has to be read first, since TryLoadAd tests it against the cap.
  ReLoadAdCount();
  TryLoadAd(SaveTime::LoadTime());
}

void GameMananger::ReLoadAdCount() {
  todayPlayAdCount = DayKey(engine::WallClock::NowLocal());
  playAdCount = engine::Prefs::GetInt(todayPlayAdCount, 0);
}

int GameMananger::LoadPlayAdCount() { return engine::Prefs::GetInt(todayPlayAdCount, 0); }

void GameMananger::SavePlayAdCount(int count) {
  engine::Prefs::SetInt(todayPlayAdCount, count);
  engine::Prefs::Save();
}

void GameMananger::TryLoadAd(float delay) {
  rewardLoadDue_ = false;
  if (playAdCount < maxAdCount) {
    // A stamp read across a zone change or a clock moved back may say more: never longer.
    delay = std::min(delay, delayTime);
    StopAllTasks();  // the countdown is the only task: replaced, never doubled
    StartTask(LoadRewardAdDelay(delay));
    return;
  }
  const char* capped = "观看广告超出今日上限";
  if (infomationText) infomationText->text = capped;
  engine::Log::Info(capped);
}

engine::Task GameMananger::LoadRewardAdDelay(float time) {
  while (time > 0) {
    if (infomationText) infomationText->text = SaveTime::TimeToString(static_cast<int>(time));
    co_await engine::WaitForSecondsRealtime{1};  // a paused game holds no countdown
    time -= 1;
  }
  rewardLoadDue_ = true;
  if (SdkManager::Instance) SdkManager::Instance->LoadRewardAd();
}

void GameMananger::OnAdFinish(bool isReward) {
  SdkManager* manager = SdkManager::Instance;
  if (!manager) return;
  manager->RandomNextAdid();
  // This branch keeps no count and no countdown: the game goes on and the next video is requested
  // straight away.
  if (manager->isTapTap) {
    GoonGame();
    manager->LoadRewardAd();
    return;
  }
  playAdCount = engine::Prefs::GetInt(todayPlayAdCount, 0);
  if (isReward) {
    // Computes the key afresh, in case midnight passed since it was last built. A count of 5 under
    // the old key is then left there, and this video is stored as 1 under the new one.
    ReLoadAdCount();
    ++playAdCount;
    engine::Log::Info("观看次数：" + std::to_string(playAdCount));
    SavePlayAdCount(playAdCount);
    if (setPanel) setPanel->UpdateUI();
  }
  // A video closed without a reward leaves the count alone but still starts the full delay.
  SaveTime::SaveTimes(delayTime);
  TryLoadAd(delayTime);
}

void GameMananger::PlayVideoAd() {
  SdkManager* manager = SdkManager::Instance;
  if (manager && manager->HasRewardAdReady()) manager->PlayRewardAd();
}

void GameMananger::PlayAutoVideoAd() {
  SdkManager* manager = SdkManager::Instance;
  if (manager && manager->HasAutoRewardAdReady()) manager->PlayAutoRewardAd();
}
