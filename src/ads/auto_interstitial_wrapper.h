#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ads/wrapper_log.h"
#include "engine/core/component.h"

// What the interstitial and full-screen wrappers share: both drive the SDK's auto-loading
// interstitial facility for one placement and only log its events. Their class-wide members
// belong to each wrapper class (DERIVED). The handlers run on the SDK's thread and touch only
// the shared log state.
template <class Derived>
class AutoInterstitialWrapper : public engine::Component {
 public:
  bool IsReady();
  void ShowAutoAd(const std::string& PlacementID);  // shows whether ready or not
  void LoadInterstitialAdAuto();                    // the current placement again

  static bool IsLoadedFlag() { return isLoaded.load(); }
  std::string Msg() const { return log->msg(); }
  const std::string& Adid() const { return adid; }
  bool IsDebug() const { return log->isDebug(); }

 protected:
  explicit AutoInterstitialWrapper(bool debug) : log(std::make_shared<WrapperLog>(debug)) {}
  void Load(const std::string& adID);
  void Show(const std::string& showPos, bool debug);

 private:
  void SetAutoLoadExtra(const std::string& PlacementID);
  void AddAutoLoadAdPlacementID(const std::string& PlacementID);  // subscribes on every call

  static inline std::atomic<bool> isLoaded{false};   // cleared by every load
  static inline std::atomic<bool> isComplate{true};  // nothing changes it
  static inline std::string pos;                     // the last show's label; main thread
  std::string adid;                                  // placement of the last load
  std::shared_ptr<WrapperLog> log;                   // msg and isDebug, shared with handlers
  std::vector<mediation::Subscription> subscriptions;  // end with the wrapper
};

class MediationInterstitial;
class MediationFullScreen;
extern template class AutoInterstitialWrapper<MediationInterstitial>;
extern template class AutoInterstitialWrapper<MediationFullScreen>;
