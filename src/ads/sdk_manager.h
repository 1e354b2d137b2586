#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/random_selector.h"
#include "device/device_tool.h"
#include "engine/core/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MediationAds;

// The door through which the main scene reaches rewarded advertising: the build
// switch, the user id, the choice of the rewarded placement (a typed id or a
// rotation over the list of MediationAds), the load and show requests, and the
// results routed back (a closed video to GameMananger::OnAdFinish, an ad error
// to `information`). It lives across scene loads. Main thread only.
class SdkManager : public engine::Component {
 public:
  // Another scene set's claim on a closed rewarded video: true when it took the close.
  using CloseRoute = std::function<bool(bool isReward)>;

  static inline SdkManager* Instance = nullptr;

  engine::Text* information = nullptr;  // the last ad error
  engine::Text* adIndexText = nullptr;  // the rewarded placement id in use
  engine::Text* userIdText = nullptr;
  MediationAds* mediationAds = nullptr;
  std::string rewardAdid;                // the chosen rewarded placement id
  std::string adidNormal;                // the reference id: a typed id must have its length
  std::vector<std::string> rewardAdids;  // custom mode's fallback: only the first is read
  static inline int mNowPlayAgainCount = 0;
  bool mRewardAdComplate = false;
  bool mRewardAdLoaded = false;
  std::string curChannel;
  bool isForce = false;
  bool isDebug = false;      // the ad layer's debug mode, copied by the SDK adapters
  bool isTapTap = true;      // the store build; false in the build with the settings panel
  bool isEditAdid = true;    // the rewarded id comes from "DiyAdId"
  bool isRandomAdId = true;  // the rewarded id rotates over the list after every close
  std::string userId;
  engine::GameObject* setButton = nullptr;  // opens the settings panel; settings build only
  std::unique_ptr<RandomSelector<std::string>> randomSelector;  // rotation mode only
  // The device-integrity check run when the focus comes back; false quits the
  // application.
  bool (*deviceIntegrityCheck)() = &DeviceTool::CheckDeviceIntegrity;

  const std::string& RewardAdid() const { return rewardAdid; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;

  // End of an edit of the settings panel's id input: stored when it has the
  // reference length.
  void CommitAdIndex(const std::string& adid);
  void CommitAdid(const std::string& id);

  bool HasRewardAdReady();
  bool HasAutoRewardAdReady();
  // The main scene controller's path to a load (its countdown's end, a close in the store
  // build): unless a video is ready; also the auto-loaded video asked for meanwhile.
  void LoadRewardAd();
  // Unless an auto-loaded video is ready; while the controller holds loads back (countdown,
  // day's cap) it waits for the controller's next load.
  void LoadAutoRewardAd();
  void PlayRewardAd();
  void PlayAutoRewardAd();
  void RandomNextAdid();  // the next rewarded placement id, shown

  // A closed rewarded video: to the close route when one is set and takes it, else to the
  // main scene's controller while it lives.
  void OnAdsCloseCallBack(bool isReward);
  static void SetCloseRoute(CloseRoute route);  // an empty route clears it
  // Shows "(CODE)MESSAGE" on `information`.
  void OnAdError(const std::string& errorCode, const std::string& errorMessage);

 private:
  void InitUserId();
  void Show(engine::Text* label, const std::string& text);

  static inline CloseRoute closeRoute;
  bool autoLoadAsked = false;  // an auto-loaded video was asked for while loads were held back
};
