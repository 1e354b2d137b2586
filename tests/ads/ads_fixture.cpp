/*
 * Prepares an engine with a local ad SDK for the ad tests and builds the objects they drive. SetUp
 * resets shared state, installs the SDK and creates the engine last; TearDown takes them down in
 * the opposite order. Tests advance the engine in fixed frames of 1/60 s, and waits are counted in
 * those frames.
 */
#include "ads/ads_fixture.h"

#include <algorithm>
#include <filesystem>

#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/launch_config.h"
#include "engine/prefs/prefs_store.h"
#include "engine/runtime/scene_manager.h"
#include "engine/ui/text.h"
#include "mediation/install.h"

namespace ads_test {

constexpr double kFrame = 1.0 / 60;

mediation::AdConfig TestConfig() {
  mediation::AdConfig config;
  config.appId = "a0123456789abc";
  config.appKey = "0123456789abcdef0123456789abcdef";
  // The values go in by position, so their order has to follow the placements type.
  config.placements = {{kX, kY, kZ}, kX, kFullscreen, kInterstitial, kBanner, kNative, kSplash};
  mediation::AdSource source;
  source.name = "TestAds";
  source.adUnitId = "test-unit-1";
  source.ecpm = 10;
  // Equal bounds leave no spread in the latency, so loads take the same time in each run: 12
  // frames.
  source.minLatency = source.maxLatency = 0.2;
  for (const std::string& id : {kX, kY, kZ, kFullscreen, kInterstitial, kBanner, kNative, kSplash})
    config.sources[id] = {source};
  config.videoSeconds = 2;
  return config;
}

namespace {

engine::Text* Label(engine::Scene& scene, const char* name) {
  return &scene.Create(name).AddComponent<engine::Text>();
}

}  // namespace

// The id and key come from the configuration that SetUp gives the SDK, so both sides agree. The
// default placement stays kX whatever rotation the options hold.
MediationAds& AddRewardedController(engine::Scene& scene, const AdOptions& options) {
  auto& ads = scene.Create("MediationAds").AddComponent<MediationAds>();
  ads.isOpenAd = options.isOpenAd;
  ads.isShowMessage = true;
  ads.appID = TestConfig().appId;
  ads.appKey = TestConfig().appKey;
  ads.mPlacementId_rewardvideo = kX;
  ads.mPlacementId_rewardvideos = options.rotation;
  ads.mPlacementId_fullscreen = kFullscreen;
  ads.mPlacementId_interstitial = kInterstitial;
  ads.mPlacementId_banner = kBanner;
  ads.adStatusText = Label(scene, "adStatusText");
  ads.adMessageText = Label(scene, "adMessageText");
  return ads;
}

// The flag changes only the order of creation; the fields and the link between the two objects
// come out the same.
AdObjects BuildAdObjects(engine::Scene& scene, const AdOptions& options, bool controllerFirst) {
  AdObjects o;
  auto makeAds = [&] {
    o.ads = &AddRewardedController(scene, options);
    o.adStatusText = o.ads->adStatusText;
    o.adMessageText = o.ads->adMessageText;
  };
  if (controllerFirst) makeAds();
  o.manager = &scene.Create("SdkManager").AddComponent<SdkManager>();
  o.manager->isTapTap = false;
  o.manager->isDebug = options.isDebug;
  o.manager->isEditAdid = options.isEditAdid;
  o.manager->isRandomAdId = options.isRandomAdId;
  o.manager->rewardAdid = o.manager->adidNormal = kX;
  // The manager's own list holds just kX; the rotation from the options goes to the controller
  // alone.
  o.manager->rewardAdids = {kX};
  o.manager->adIndexText = o.adIndexText = Label(scene, "adIndexText");
  o.manager->information = o.information = Label(scene, "information");
  if (!controllerFirst) makeAds();
  // Linked last, because in the manager-first order the controller exists only from the line
  // above.
  o.manager->mediationAds = o.ads;
  return o;
}

LogLines::LogLines() {
  // The listener keeps this object's address, so the destructor has to remove it. The lock is
  // needed because lines may come from other threads.
  id_ = engine::Log::AddListener([this](const std::string& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

LogLines::~LogLines() { engine::Log::RemoveListener(id_); }

// Returns a copy made under the lock, so a caller can walk it while other threads go on logging.
std::vector<std::string> LogLines::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogLines::Has(const std::string& line) const { return Count(line) > 0; }

// Counts whole lines equal to the argument; a line that merely contains it does not count.
int LogLines::Count(const std::string& line) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

void LogLines::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

void AdsTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = std::filesystem::path(HB_TEST_WORK_DIR) / "ads";
  std::filesystem::create_directories(dir);
  // Named after suite and test, so no two tests share a store. Removing the old file keeps keys of
  // an earlier run from being read.
  std::filesystem::path file =
      dir / (std::string(info->test_suite_name()) + "." + info->name() + ".json");
  std::filesystem::remove(file);
  engine::Prefs::Open(file.string());
  engine::LaunchConfig::Current() = {};
  engine::Screen::SetSize(1080, 1920);
  // A fixed seed makes random choices repeat from run to run.
  engine::Random::Seed(7);
  engine::Log::SetQuiet(true);
  sdk = std::make_unique<mediation::LocalSdk>(TestConfig());
  sdk->SetViewerMode(mediation::ViewerMode::Watch);
  // Installed before the engine exists, so the SDK is in place when the first scene loads.
  mediation::Install(*sdk);
  engine_ = std::make_unique<engine::Engine>();
}

void AdsTest::TearDown() {
  engine_.reset();  // the scene ends first, the persistent ad manager with it
  // The route is static and would otherwise reach into the next test.
  SdkManager::SetCloseRoute({});
  // Install was given a reference to this object, so it is withdrawn before the object is
  // destroyed.
  mediation::Uninstall(*sdk);
  sdk.reset();
  engine::Log::SetQuiet(false);
}

void AdsTest::LoadBuilt(const std::string& name, std::function<void(engine::Scene&)> build) {
  engine::SceneManager::Register(name, std::move(build));
  ASSERT_TRUE(engine_->Load(name));
  Frames(1);
}

void AdsTest::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Frame(kFrame);
}

// Rounds to the nearest frame: 2.5 s gives 150. Without the 0.5, a quotient just under a whole
// number would lose a frame.
void AdsTest::Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

// Checks before each frame, so a condition that already holds costs none, and once more after the
// last. The default 10 s allows about 600 frames.
bool AdsTest::Until(const std::function<bool()>& done, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
    if (done()) return true;
    Frames(1);
  }
  return done();
}

}  // namespace ads_test
