#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"

class MediationAds;
class PlayerScript;

// The classic level's thin door to rewarded videos over a MediationAds, and the continue of the
// classic player after a rewarded close. It lives across scene loads. Main thread only.
class SimpleSdkManager : public engine::Component {
 public:
  static inline SimpleSdkManager* Instance = nullptr;  // the last one created

  MediationAds* mediationAds = nullptr;
  PlayerScript* player = nullptr;        // the player a reward continues
  std::vector<std::string> rewardAdids;  // kept for the scene; nothing reads it
  bool isDebug = false;                  // ad errors go to the game log
  bool isTapTap = true;                  // the build flag; nothing here reads it

  void Awake() override;
  void OnDestroy() override;

  bool HasRewardAdReady();
  bool HasAutoRewardAdReady();
  void LoadRewardAd();      // unless a video is ready
  void LoadAutoRewardAd();  // unless an auto-loaded video is ready: extras first, then placement
  void PlayRewardAd();      // whether ready or not
  void PlayAutoRewardAd();  // whether ready or not

  // A rewarded close: with the reward, the player continues after one real second.
  void OnAdsCloseCallBack(bool isReward);
  // Writes "(CODE)MESSAGE" as an error line, in debug mode only.
  void OnAdError(const std::string& errorCode, const std::string& errorMessage);
};
