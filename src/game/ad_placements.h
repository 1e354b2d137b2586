#pragma once
#include <memory>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

class GameMananger;
class MediationSdk;

// Puts the mediation SDK adapter's placements on the main scene's screens: it initialises the
// adapter at start-up, shows the banner at the bottom of the menu and hides it when play
// starts, and shows the native band on the game-over panel and removes it when the panel goes
// (a restart or a continue); leaving the scene takes both away. Its loads start once the SDK
// reports its Init done. Main thread.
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
  void StartLoads();  // once the SDK's Init has succeeded
  void UpdateBanner();
  void UpdateNative();

  bool initialised = false;
  bool bannerShown = false;
  bool nativeShown = false;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // for the Init callback
};
