#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/runtime/engine.h"
#include "mediation/local_sdk.h"

class MediationAds;
class SdkManager;
namespace engine {
class Text;
}

namespace ads_test {

// Placements and credentials of the test configuration.
inline const std::string kX = "b00000000000a1";
inline const std::string kY = "b00000000000a2";
inline const std::string kZ = "b00000000000a3";
inline const std::string kFullscreen = "b00000000000f1";
inline const std::string kInterstitial = "b00000000000f2";
inline const std::string kBanner = "b00000000000c1";
inline const std::string kNative = "b00000000000d1";
inline const std::string kSplash = "b00000000000e1";

// Rotation [X, Y, Z] with X the default; one waterfall source that always fills after 0.2 s;
// videos of 2 s.
mediation::AdConfig TestConfig();

// An ad manager and its rewarded controller, with their labels, as a scene holds them.
struct AdObjects {
  SdkManager* manager = nullptr;
  MediationAds* ads = nullptr;
  engine::Text* adStatusText = nullptr;
  engine::Text* adMessageText = nullptr;
  engine::Text* adIndexText = nullptr;
  engine::Text* information = nullptr;
};
struct AdOptions {
  bool isEditAdid = false;
  bool isRandomAdId = true;
  bool isOpenAd = true;
  bool isDebug = false;
  std::vector<std::string> rotation = {kX, kY, kZ};
};
// A rewarded controller on SCENE with its two labels, over the test configuration, as the
// scene's own or another scene set's.
MediationAds& AddRewardedController(engine::Scene& scene, const AdOptions& options);
// Builds them on SCENE: the manager's object first, the controller's after it, or the other
// way round when CONTROLLERFIRST.
AdObjects BuildAdObjects(engine::Scene& scene, const AdOptions& options,
                         bool controllerFirst = false);

// The game log's lines, heard from any thread.
class LogLines {
 public:
  LogLines();
  ~LogLines();
  std::vector<std::string> lines() const;
  bool Has(const std::string& line) const;
  int Count(const std::string& line) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  int id_;
};

// A headless engine at 60 frames a second on a 1080 x 1920 screen, a fresh preferences store
// and our SDK installed over the test configuration (a watching viewer).
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::Scene& scene() { return engine_->scene(); }
  // Loads a scene that BUILD fills, and runs its first frame.
  void LoadBuilt(const std::string& name, std::function<void(engine::Scene&)> build);
  void Frames(int count);
  void Seconds(double seconds);
  // Runs frames until DONE holds or SECONDS have passed; whether it held.
  bool Until(const std::function<bool()>& done, double seconds = 10);

  std::unique_ptr<mediation::LocalSdk> sdk;
  std::unique_ptr<engine::Engine> engine_;
  LogLines log;
};

}  // namespace ads_test
