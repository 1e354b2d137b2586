/*
 * Makes the ad SDK of a run, installs it for the process and ties it to the input and the screen
 * size. The constructor gives the SDK its viewer and size before installing it, and publishes it
 * through Current last. A hook at each frame start then passes on changes of size.
 */
#include "app/runner/run_ads.h"

#include <chrono>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/runtime/frame_start_hooks.h"
#include "mediation/ad_config.h"
#include "mediation/install.h"

namespace {

mediation::LocalSdk* current = nullptr;

std::unique_ptr<mediation::LocalSdk> MakeSdk(const RunOptions& options) {
  mediation::AdConfig config;
  std::string refused, problem;
  const std::string path = mediation::FindAdConfigPath(options.adConfigPath, refused);
  if (!refused.empty()) engine::Log::Error(refused);
  if (!mediation::LoadAdConfig(path, config, problem)) {
    engine::Log::Error(problem + " (ads are off)");
    // An SDK is made even without a configuration, so sdk_ is never null and its users need no
    // test.
    return std::make_unique<mediation::LocalSdk>();
  }
  // Without --seed the sources' luck differs run by run, as the game's does.
  const std::uint64_t seed =
      options.seed
          ? *options.seed
          : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return std::make_unique<mediation::LocalSdk>(std::move(config), seed);
}

}  // namespace

RunAds::RunAds(const RunOptions& options, bool windowed) : sdk_(MakeSdk(options)) {
  sdk_->SetViewerMode(windowed ? mediation::ViewerMode::Person : options.adViewer);
  screenWidth_ = engine::Screen::width();
  screenHeight_ = engine::Screen::height();
  sdk_->SetScreenSize(screenWidth_, screenHeight_);
  mediation::Install(*sdk_);
  input_ = std::make_unique<AdInput>(*sdk_);
  hook_ = engine::FrameStartHooks::Add([this](double) { FollowScreen(); });
  current = sdk_.get();
}

RunAds::~RunAds() {
  // The hook goes first because it captures this object. The input filter refers to the SDK, so it
  // is removed while the SDK still exists.
  engine::FrameStartHooks::Remove(hook_);
  current = nullptr;
  input_.reset();
  mediation::Uninstall(*sdk_);
}

mediation::LocalSdk* RunAds::Current() { return current; }

void RunAds::FollowScreen() {
  const int width = engine::Screen::width(), height = engine::Screen::height();
  // Runs every frame, so the SDK hears of a size only when it differs from the last one given.
  if (width == screenWidth_ && height == screenHeight_) return;
  screenWidth_ = width;
  screenHeight_ = height;
  sdk_->SetScreenSize(width, height);
}
