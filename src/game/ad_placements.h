#pragma once
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

class GameMananger;
class MediationSdk;

// Puts the mediation SDK adapter's placements on the main scene's screens: it initialises the
// adapter at start-up, shows the banner at the bottom of the menu and hides it when play
// starts, and shows the native band on the game-over panel and removes it when the panel goes
// (a restart or a continue); leaving the scene takes both away. Main thread.
class AdPlacements : public engine::Component {
 public:
  MediationSdk* mediationSdk = nullptr;
  GameMananger* gameMananger = nullptr;
  engine::GameObject* menu = nullptr;       // the menu panel
  engine::GameObject* overPanel = nullptr;  // the game-over panel
  int nativeHeight = 0;                     // pixels of the native band; 0 keeps the default

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateBanner();
  void UpdateNative();

  bool bannerShown = false;
  bool nativeShown = false;
};
