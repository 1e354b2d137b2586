#pragma once
#include "mediation/ad_config.h"

/// Beside the installed SDK: the ad configuration the application runs with, from which the
/// game takes its credentials and placement ids. Whoever installs the SDK sets it. Main thread.
namespace mediation {

class AppAdConfig {
 public:
  /// The configuration; nothing while none is set (no SDK installed).
  static const AdConfig* Current();
  /// False when the configuration could not be read: the SDK then has ads off.
  static bool AdsOn();
  static void Set(const AdConfig* config, bool adsOn);  // not owned; nullptr to clear
};

}  // namespace mediation
