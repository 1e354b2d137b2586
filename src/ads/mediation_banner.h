#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "mediation/ad_events.h"
#include "mediation/ad_types.h"

class WrapperLog;

// Drives the SDK's banner for MediationSdk: load, positioned shows, show again, hide and
// clean. The load-success handler marks the class-wide loaded flag from the SDK's thread;
// hiding or cleaning leaves it set until the next load.
class MediationBanner : public engine::Component {
 public:
  MediationBanner();

  bool IsReady() const { return isLoaded.load(); }
  void loadBannerAd(const std::string& mPlacementId_banner);
  void ShowBannerBottom();
  // The rectangle at y = screen height - 150 whatever HEIGHT is; a later call shows again.
  void ShowBannerBottom(int height);
  void ShowBannerTop();
  void ShowBannerIn(const mediation::AdRect& rect);  // at RECT, every call
  void ShowBannerAd();
  void removeBannerAd();
  void hideBannerAd();
  void reshowBannerAd();

  static bool IsLoadedFlag() { return isLoaded.load(); }
  std::string Msg() const;

 private:
  friend struct BannerHandlers;
  template <class FirstShow>
  void PositionedShow(FirstShow firstShow);

  static inline std::atomic<bool> isLoaded{false};   // a banner is loaded
  static inline std::atomic<bool> isComplate{true};  // nothing changes it
  bool isFirst = true;                               // no positioned show yet
  static inline std::string pos;                     // nothing sets or reads it
  std::string mPlacementId_banner;
  std::shared_ptr<WrapperLog> log;  // msg and isDebug (set by no operation), shared with handlers
  std::vector<mediation::Subscription> subscriptions;  // end with the wrapper
};
