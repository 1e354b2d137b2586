#include "mediation/local_sdk.h"

#include <nlohmann/json.hpp>

namespace mediation {
namespace {

// First cut: the facilities answer "nothing loaded"; the engine behind them follows.
struct Rewarded : RewardedVideo {
  bool IsReady(const std::string&) override { return false; }
  void Load(const std::string&, const Extras&) override {}
  void Show(const std::string&) override {}
  std::string CheckStatus(const std::string&) override { return R"({"isLoading":false,"isReady":false})"; }
  RewardedEvents& events() override { return ev; }
  RewardedEvents ev;
};
struct AutoRewarded : AutoRewardedVideo {
  bool IsReady(const std::string&) override { return false; }
  void SetLocalExtras(const std::string&, const Extras&) override {}
  void AddPlacements(const std::vector<std::string>&) override {}
  void Show(const std::string&) override {}
  std::string CheckStatus(const std::string&) override { return R"({"isLoading":false,"isReady":false})"; }
  RewardedEvents& events() override { return ev; }
  RewardedEvents ev;
};
struct Inter : AutoInterstitial {
  bool IsReady(const std::string&) override { return false; }
  void SetLocalExtras(const std::string&, const Extras&) override {}
  void AddPlacements(const std::vector<std::string>&) override {}
  void Show(const std::string&) override {}
  InterstitialEvents& events() override { return ev; }
  InterstitialEvents ev;
};
struct Ban : Banner {
  void Load(const std::string&, const ObjectExtras&) override {}
  void Show(const std::string&, BannerPosition) override {}
  void Show(const std::string&, const AdRect&) override {}
  void ShowAgain(const std::string&) override {}
  void Hide(const std::string&) override {}
  void Clean(const std::string&) override {}
  BannerEvents& events() override { return ev; }
  BannerEvents ev;
};
struct Nat : Native {
  bool IsReady(const std::string&) override { return false; }
  void Load(const std::string&, const ObjectExtras&) override {}
  void Render(const std::string&, const NativeViewRef&) override {}
  void CleanView(const std::string&, const NativeViewRef&) override {}
  NativeEvents& events() override { return ev; }
  NativeEvents ev;
};

}  // namespace

struct LocalSdk::Impl {
  AdConfig config;
  bool adsOn = false;
  Rewarded rewarded;
  AutoRewarded autoRewarded;
  Inter interstitial;
  Ban banner;
  Nat native;
};

LocalSdk::LocalSdk() : impl_(std::make_unique<Impl>()) {}
LocalSdk::LocalSdk(AdConfig config) : impl_(std::make_unique<Impl>()) {
  impl_->config = std::move(config);
  impl_->adsOn = true;
}
LocalSdk::~LocalSdk() = default;

const AdConfig& LocalSdk::config() const { return impl_->config; }
bool LocalSdk::adsOn() const { return impl_->adsOn; }
void LocalSdk::SetChannel(const std::string&) {}
void LocalSdk::SetLogDebug(bool) {}
void LocalSdk::Init(const std::string&, const std::string&) {}
RewardedVideo& LocalSdk::rewardedVideo() { return impl_->rewarded; }
AutoRewardedVideo& LocalSdk::autoRewardedVideo() { return impl_->autoRewarded; }
AutoInterstitial& LocalSdk::autoInterstitial() { return impl_->interstitial; }
Banner& LocalSdk::banner() { return impl_->banner; }
Native& LocalSdk::native() { return impl_->native; }
void LocalSdk::AdvanceTo(double) {}
void LocalSdk::SetViewerMode(ViewerMode) {}
void LocalSdk::CloseShowing() {}
void LocalSdk::ClickShowing() {}
void LocalSdk::SetFill(bool) {}
void LocalSdk::SetPlayFail(bool) {}
bool LocalSdk::Press(int, int) { return false; }
bool LocalSdk::CoversScreen() const { return false; }
void LocalSdk::ReadOverlay(AdOverlay& out) const {
  out.hasVideo = false;
  out.banners.clear();
  out.natives.clear();
}
nlohmann::json LocalSdk::StateJson() const { return {{"initialised", false}, {"showing", nullptr}}; }

}  // namespace mediation
