#pragma once
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/rect.h"
#include "mediation/ad_types.h"

namespace engine {
class GameObject;
class UiRect;
}  // namespace engine

class GameMananger;
class MediationSdk;

// Puts the mediation SDK adapter's placements on the main scene's screens: it initialises the
// adapter at start-up, shows the banner under the menu and hides it when play starts, and shows
// the native band on the game-over panel and removes it when the panel goes (a restart or a
// continue); leaving the scene takes both away. Each ad goes where it covers no active button of
// its screen (see AdRegion), and the countdown label is kept above a shown ad. Its loads start
// once the SDK reports its Init done. Main thread.
class AdPlacements : public engine::Component {
 public:
  MediationSdk* mediationSdk = nullptr;
  GameMananger* gameMananger = nullptr;
  engine::GameObject* menu = nullptr;       // the menu panel
  engine::GameObject* overPanel = nullptr;  // the game-over panel
  engine::GameObject* canvas = nullptr;     // the screens, whose active buttons ads leave free
  engine::UiRect* countdown = nullptr;      // the reload countdown's label

  static constexpr int kBannerHeight = 150;  // pixels, at most

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartLoads();  // once the SDK's Init has succeeded
  void UpdateBanner();
  void UpdateNative();
  void KeepCountdownClear();
  // Where an ad of DESIRED pixels (at most) goes beside or below the active buttons.
  mediation::AdRect RegionBelowButtons(int desired, int minHeight) const;

  bool initialised = false;
  bool bannerShown = false;
  bool nativeShown = false;
  mediation::AdRect bannerRect;  // where the banner shows
  mediation::AdRect nativeRect;  // where the band shows
  engine::Vector2 countdownHome;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // for the Init callback
};
