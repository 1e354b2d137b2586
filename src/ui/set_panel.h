#pragma once

#include "engine/core/component.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

// The settings panel of the settings build: today's count of rewarded videos, a live clock,
// the device, an input for a custom rewarded placement id (when the ad manager allows one),
// a play button and a close button. Every opening refreshes the day's count and, once a custom
// id has been stored, restarts the reload countdown from the saved moment. It reads
// GameMananger::instance and SdkManager::Instance from its first activation on. Main thread.
class SetPanel : public engine::Component {
 public:
  // Found among the panel's direct children at start-up.
  engine::Text* adCountText = nullptr;      // "adCountText": today's count
  engine::Text* timeText = nullptr;         // "timeText": the clock
  engine::Text* deviceText = nullptr;       // "deviceText": model and name
  engine::InputField* adInput = nullptr;    // "adInput": the custom placement id
  engine::GameObject* setButton = nullptr;  // read by nothing

  void OnEnable() override;  // the opening step
  void Start() override;
  void Update() override;  // the clock

  void UpdateUI();  // shows GameMananger::instance->playAdCount
  void PlayAd();    // the play button
  void Close();     // the close button: fades the panel out

 private:
  template <class T>
  T* Child(const char* name) const;
};
