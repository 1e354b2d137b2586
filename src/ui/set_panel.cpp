/*
 * Fills the settings panel from the game and the ad manager. OnEnable refreshes the count at each
 * opening, Start finds the labels and wires the input once, and Update rewrites the clock each
 * frame. On the first opening OnEnable runs before Start, so the labels are still null there.
 */
#include "ui/set_panel.h"

#include <string>

#include "ads/sdk_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/date_text.h"
#include "engine/platform/device_info.h"
#include "engine/platform/wall_clock.h"
#include "engine/prefs/prefs_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/game_mananger.h"
#include "timekeeping/save_time.h"
#include "ui/tools.h"

// Gives null when the child or its component is absent, so callers check before use.
template <class T>
T* SetPanel::Child(const char* name) const {
  engine::Transform* child = transform().Find(name);
  return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void SetPanel::OnEnable() {
  GameMananger* gm = GameMananger::instance;
  if (!gm) return;
  gm->ReLoadAdCount();
  // On the first opening this only logs the count, and Start writes the label.
  UpdateUI();
  if (engine::Prefs::HasKey("DiyAdId")) gm->TryLoadAd(SaveTime::LoadTime());
}

void SetPanel::Start() {
  adCountText = Child<engine::Text>("adCountText");
  if (adCountText && GameMananger::instance) {
    adCountText->text = std::to_string(GameMananger::instance->playAdCount);
  }
  adInput = Child<engine::InputField>("adInput");
  SdkManager* manager = SdkManager::Instance;
  if (adInput) {
    // Decided once, here: a later change of isEditAdid leaves the input as it is.
    const bool editable = manager && !manager->isTapTap && manager->isEditAdid;
    adInput->gameObject().SetActive(editable);
    if (editable) {
      // The manager is looked up at each commit, so the listener keeps no pointer that could
      // outlive it.
      adInput->onEndEdit.AddListener([](const std::string& adid) {
        if (SdkManager::Instance) SdkManager::Instance->CommitAdIndex(adid);
      });
    }
  }
  timeText = Child<engine::Text>("timeText");
  deviceText = Child<engine::Text>("deviceText");
  if (deviceText) {
    deviceText->text = engine::DeviceInfo::DeviceModel() + engine::DeviceInfo::DeviceName();
  }
}

void SetPanel::Update() {
  if (timeText) timeText->text = engine::FormatFullDateTime(engine::WallClock::NowLocal());
}

void SetPanel::UpdateUI() {
  if (!GameMananger::instance) return;
  const std::string count = std::to_string(GameMananger::instance->playAdCount);
  engine::Log::Info(count);
  if (adCountText) adCountText->text = count;
}

void SetPanel::PlayAd() {
  if (GameMananger::instance) GameMananger::instance->PlayVideoAd();
}

void SetPanel::Close() { Tools::Ins().HideUI(&gameObject()); }
