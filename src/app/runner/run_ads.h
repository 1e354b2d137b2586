#pragma once
#include <memory>

#include "app/runner/ad_input.h"
#include "app/runner/run_options.h"
#include "mediation/local_sdk.h"

// The ads of a run: our own mediation SDK over the configuration the run finds
// (--ad-config, else $XDG_CONFIG_HOME/hoverbirds/ads.json, else the shipped
// file), the process's SDK while this lives, advanced every frame. A
// configuration that cannot be read leaves ads off after one error line naming
// the file and the field; the game plays on either way. The SDK follows the screen's size, and
// the ads on screen follow the game's view when the window changes shape. Main thread.
class RunAds {
 public:
  // WINDOWED: a person watches the videos and closes them; else the options'
  // viewer does.
  RunAds(const RunOptions& options, bool windowed);
  RunAds(const RunAds&) = delete;
  RunAds& operator=(const RunAds&) = delete;
  ~RunAds();

  // The SDK of the run under way; nothing outside a run.
  static mediation::LocalSdk* Current();

 private:
  void FollowScreen();

  std::unique_ptr<mediation::LocalSdk> sdk_;
  std::unique_ptr<AdInput> input_;
  int screenWidth_ = 0, screenHeight_ = 0;  // the size the SDK was given last
  int hook_ = 0;
};
