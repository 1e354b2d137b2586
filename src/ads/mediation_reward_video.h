#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "mediation/ad_events.h"

class WrapperLog;

// Drives the mediation SDK's rewarded videos for MediationSdk: manual loads and the
// auto-loading path of one placement, readiness, shows and, while debugging, a log line for
// every step and event. Its handlers run on the SDK's thread and touch only the class-wide
// flags, the shared log state and the log; a failed playback is reported to the ad manager on
// the main thread (through the engine's queue).
class MediationRewardVideo : public engine::Component {
 public:
  MediationRewardVideo();

  void LoadRewardVideoAd(const std::string& adid);  // nothing while a video is ready
  bool IsReady();
  void ShowRewardVideoAd(const std::string& pos, const std::string& adId, bool isDebug);
  void LoadVideo();
  bool IsAutoReady();
  void LoadAutoVideo();
  void SetAutoLoadVideoExtra();
  void AddAutoLoadAdPlacementID();  // subscribes the handlers again on every call
  void AddLoadAdPlacementID();      // subscribes the handlers at the first call only

  // Class-wide state, shared by every rewarded wrapper and set from the SDK's thread.
  static bool IsLoadedFlag() { return isLoaded.load(); }
  static bool IsComplateFlag() { return isComplate.load(); }
  std::string Msg() const;  // the last composed log line
  const std::string& Adid() const { return adid; }

 private:
  friend struct RewardVideoHandlers;
  [[maybe_unused]] bool volumeOn = true;              // read by nothing
  static inline std::atomic<bool> isLoaded{false};    // cleared by loads and load failures
  static inline std::atomic<bool> isComplate{false};  // the last show's reward was granted
  static inline std::string pos;                      // the last show's label; main thread
  std::string adid;                                   // placement of the last load
  std::shared_ptr<WrapperLog> log;                    // msg and isDebug, shared with handlers
  bool isAddLisener = false;                          // the manual handlers are subscribed
  std::vector<mediation::Subscription> subscriptions;  // end with the wrapper
};
