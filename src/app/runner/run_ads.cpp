#include "app/runner/run_ads.h"

#include "engine/core/log.h"
#include "mediation/ad_config.h"
#include "mediation/install.h"

namespace {

mediation::LocalSdk* current = nullptr;

std::unique_ptr<mediation::LocalSdk> MakeSdk(const std::string& configOverride) {
  mediation::AdConfig config;
  std::string problem;
  if (!mediation::LoadAdConfig(mediation::FindAdConfigPath(configOverride), config, problem)) {
    engine::Log::Error(problem + " (ads are off)");
    return std::make_unique<mediation::LocalSdk>();
  }
  return std::make_unique<mediation::LocalSdk>(std::move(config));
}

}  // namespace

RunAds::RunAds(const RunOptions& options, bool windowed) : sdk_(MakeSdk(options.adConfigPath)) {
  sdk_->SetViewerMode(windowed ? mediation::ViewerMode::Person : options.adViewer);
  mediation::Install(*sdk_);
  input_ = std::make_unique<AdInput>(*sdk_);
  current = sdk_.get();
}

RunAds::~RunAds() {
  current = nullptr;
  input_.reset();
  mediation::Uninstall(*sdk_);
}

mediation::LocalSdk* RunAds::Current() { return current; }
