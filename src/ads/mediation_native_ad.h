#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "mediation/ad_events.h"
#include "mediation/ad_types.h"

class WrapperLog;

// Drives the SDK's native ads for MediationSdk: a load at most once per `showTime` seconds of
// game clock, a fixed layout scaled into a band (across the bottom of the screen unless the
// scene gives one), render, clean, and a tap on the ad's close button removing it. Its handlers run
// on the SDK's thread; they touch the class-wide loaded flag, the shared log state, and (close
// button) ask the SDK to clean the view.
class MediationNativeAd : public engine::Component {
 public:
  MediationNativeAd();

  void SetDebug(bool isDebug);
  bool IsReady();
  void loadNative(const std::string& adid);  // dropped silently while too early
  void showNative();                         // no readiness test
  void cleanView();

  // The layout in BAND (screen pixels): every element inside it, the dislike button at its top
  // right corner.
  static mediation::NativeLayout Layout(const mediation::AdRect& band);

  // Stage handlers of the SDK's ad sources and bidding; nothing subscribes them.
  void startLoadingADSource();
  void finishLoadingADSource(const std::string& placementId, const std::string& callbackInfo);
  void failToLoadADSource();
  void startBiddingADSource();
  void finishBiddingADSource();
  void failBiddingADSource();

  static bool IsLoadedFlag() { return isLoaded.load(); }
  std::string Msg() const;  // the last load failure's line
  std::string Adid() const;
  mediation::NativeViewRef View() const;  // mediationNativeAdView
  float showTime = 60;                    // least game seconds between two loads
  int nativeHeight = 500;                 // pixels
  // Where the band goes, in screen pixels; empty: nativeHeight across the bottom of the screen.
  mediation::AdRect band;

 private:
  friend struct NativeHandlers;
  struct Shared;  // what the handlers reach on the SDK's thread

  mediation::AdRect Band() const;  // this show's or load's band
  void Subscribe();

  static inline std::atomic<bool> isLoaded{false};   // set by the load-success event
  static inline std::atomic<bool> isComplate{true};  // nothing reads or changes it
  static inline std::atomic<bool> isLoading{true};   // nothing reads or changes it
  static inline std::string pos;                     // nothing sets or reads it
  float lastTime = 0;                                // game clock of the last load
  bool isSubscribed = false;  // one set of handlers per wrapper, however many loads
  // msg and isDebug; adid (placement of the last load) and mediationNativeAdView, which the
  // close-button handler cleans.
  std::shared_ptr<Shared> shared;
  std::vector<mediation::Subscription> subscriptions;  // end with the wrapper
};
