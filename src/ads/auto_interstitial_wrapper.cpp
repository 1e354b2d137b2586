/*
 * Drives one placement of the SDK's auto-loading interstitial facility and logs the events it
 * raises. Load remembers the placement, sets its extras, subscribes the log handlers and only then
 * adds the placement; Show and IsReady later ask the same facility about the remembered one. The
 * log state sits behind a shared pointer that is also given to the handlers, so both sides use one
 * message and one debug flag.
 */
#include "ads/auto_interstitial_wrapper.h"

#include "ads/ad_extras.h"
#include "ads/mediation_full_screen.h"
#include "ads/mediation_interstitial.h"
#include "mediation/sdk.h"

namespace {

using mediation::AdEvent;
using mediation::AdSender;

// Named arrays with static storage, since LoggedEvent takes its text as a template argument and a
// string literal cannot be one.
constexpr char kOnAdLoad[] = " onAdLoad ";
constexpr char kOnAdLoadFail[] = " onAdLoadFail ";
constexpr char kOnShow[] = " onShow ";
constexpr char kOnAdClick[] = " onAdClick ";
constexpr char kOnAdClose[] = " onAdClose ";
constexpr char kOnAdShowFail[] = " onAdShowFail ";
constexpr char kStartVideoPlayback[] = " startVideoPlayback ";
constexpr char kEndVideoPlayback[] = " endVideoPlayback ";
constexpr char kFailVideoPlayback[] = " failVideoPlayback ";

mediation::AutoInterstitial& Facility() { return mediation::Sdk::Current().autoInterstitial(); }

}  // namespace

template <class Derived>
bool AutoInterstitialWrapper<Derived>::IsReady() {
  return Facility().IsReady(adid);
}

template <class Derived>
void AutoInterstitialWrapper<Derived>::Load(const std::string& adID) {
  isLoaded = false;
  // Kept for IsReady, Show and LoadInterstitialAdAuto, which take no placement of their own.
  adid = adID;
  SetAutoLoadExtra(adID);
  AddAutoLoadAdPlacementID(adid);
}

template <class Derived>
void AutoInterstitialWrapper<Derived>::Show(const std::string& showPos, bool debug) {
  // Set before ShowAutoAd, which reads the flag to decide on its readiness line.
  log->SetDebug(debug);
  pos = showPos;
  ShowAutoAd(adid);
}

template <class Derived>
void AutoInterstitialWrapper<Derived>::LoadInterstitialAdAuto() {
  SetAutoLoadExtra(adid);
  AddAutoLoadAdPlacementID(adid);
}

template <class Derived>
void AutoInterstitialWrapper<Derived>::ShowAutoAd(const std::string& PlacementID) {
  if (log->isDebug()) log->Line(std::string("showAutoAd ") + (IsReady() ? "True" : "False"));
  Facility().Show(PlacementID);
}

template <class Derived>
void AutoInterstitialWrapper<Derived>::SetAutoLoadExtra(const std::string& PlacementID) {
  log->Line(" SetAutoLoadExtra " + PlacementID);
  Facility().SetLocalExtras(PlacementID, UserExtras());
}

template <class Derived>
void AutoInterstitialWrapper<Derived>::AddAutoLoadAdPlacementID(const std::string& PlacementID) {
  log->Line(" AddAutoLoadAdPlacementID " + PlacementID);
  mediation::InterstitialEvents& events = Facility().events();
  SubscribeShared(subscriptions, events.onAdLoad, log, &LoggedEvent<kOnAdLoad>);
  SubscribeShared(subscriptions, events.onAdLoadFail, log, &LoggedEvent<kOnAdLoadFail>);
  SubscribeShared(subscriptions, events.onShow, log, &LoggedEvent<kOnShow>);
  SubscribeShared(subscriptions, events.onAdClick, log, &LoggedEvent<kOnAdClick>);
  SubscribeShared(subscriptions, events.onAdClose, log, &LoggedEvent<kOnAdClose>);
  SubscribeShared(subscriptions, events.onAdShowFail, log, &LoggedEvent<kOnAdShowFail>);
  SubscribeShared(subscriptions, events.onAdVideoStart, log, &LoggedEvent<kStartVideoPlayback>);
  SubscribeShared(subscriptions, events.onAdVideoEnd, log, &LoggedEvent<kEndVideoPlayback>);
  SubscribeShared(subscriptions, events.onAdVideoFail, log, &LoggedEvent<kFailVideoPlayback>);
  // Comes after the subscriptions, so that a load event raised at once is already heard.
  Facility().AddPlacements({PlacementID});
}

// The member bodies are in this source file, so a further wrapper class needs its own
// instantiation here to link.
template class AutoInterstitialWrapper<MediationInterstitial>;
template class AutoInterstitialWrapper<MediationFullScreen>;
