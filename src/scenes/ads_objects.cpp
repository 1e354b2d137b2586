/*
 * Builds the ad side of the main scene: the manager with its rewarded controller, the settings and
 * consent panels, and the adapter with its placements. BuildAdManager comes first, since
 * BuildSettings reads its TapTap flag and hands it the settings button. The consent panel and the
 * placements need the finished screens instead. The controller and the adapter both take their ids
 * from the current ad configuration and are left out when there is none.
 */
#include "scenes/ads_objects.h"

#include "ads/ad_revenue.h"
#include "ads/mediation_ads.h"
#include "ads/mediation_native_ad.h"
#include "ads/mediation_sdk.h"
#include "ads/sdk_manager.h"
#include "engine/core/scene.h"
#include "engine/platform/launch_config.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/ad_placements.h"
#include "game/game_mananger.h"
#include "mediation/app_ad_config.h"
#include "scenes/main_scene_parts.h"
#include "scenes/main_scene_ui.h"
#include "ui/consent_panel.h"
#include "ui/set_panel.h"

namespace {

using main_scene_ui::ButtonOn;
using main_scene_ui::Label;
using main_scene_ui::UiObject;

// The text starts empty and the caller keeps the returned reference, to be filled in at run time.
engine::Text& SmallLabel(engine::Scene& scene, engine::GameObject& parent, const char* name,
                         engine::Vector2 position) {
  engine::Text& label = Label(scene, parent, name, "", position, 16);
  label.bold = false;
  return label;
}

// Adds the controller under the manager's object and stores it in manager.mediationAds. Without a
// configuration it leaves early and assigns nothing, so users of that pointer have to test it, as
// the classic scene's Configure does.
void BuildRewardedController(engine::Scene& scene, engine::GameObject& parent,
                             SdkManager& manager) {
  // The ad configuration beside the installed SDK; none without one.
  const mediation::AdConfig* config = mediation::AppAdConfig::Current();
  if (!config) return;
  auto& ads = scene.Create("MediationAds", &parent.transform()).AddComponent<MediationAds>();
  // Whether ads are on is a switch apart from the configuration: the controller is built and given
  // its ids even while ads are off.
  ads.isOpenAd = mediation::AppAdConfig::AdsOn();
  ads.isShowMessage = engine::LaunchConfig::Current().debug;
  ads.adStatusText = &SmallLabel(scene, parent, "adStatusText", {0, 400});
  ads.adMessageText = &SmallLabel(scene, parent, "adMessageText", {0, 340});
  ads.adMessageText->gameObject().GetComponent<engine::UiRect>()->size = {520, 80};
  ads.appID = config->appId;
  ads.appKey = config->appKey;
  const mediation::AdPlacements& ids = config->placements;
  ads.mPlacementId_rewardvideo = ids.rewardedDefault;
  ads.mPlacementId_rewardvideos = ids.rewarded;
  ads.mPlacementId_fullscreen = ids.fullscreen;
  ads.mPlacementId_interstitial = ids.interstitial;
  ads.mPlacementId_banner = ids.banner;
  ads.retryDelay = config->retryDelay;
  ads.retryDelayCeiling = config->retryDelayCeiling;
  manager.mediationAds = &ads;
  // One default id fills both the single-id fields and the list below, so every way of picking a
  // rewarded ad in the manager starts from the same placement.
  manager.rewardAdid = manager.adidNormal = ids.rewardedDefault;
  manager.rewardAdids = {ids.rewardedDefault};
}

}  // namespace

SdkManager& BuildAdManager(engine::Scene& scene) {
  // A later call returns here, before the launch settings and the ad configuration are read, so
  // the manager keeps the values of its first build.
  if (SdkManager::Instance) return *SdkManager::Instance;
  engine::GameObject& object = scene.Create("SdkManager");
  object.AddComponent<engine::Canvas>().sortingOrder = 1;  // its labels over the game's
  auto& manager = object.AddComponent<SdkManager>();
  const engine::LaunchConfig& launch = engine::LaunchConfig::Current();
  object.AddComponent<AdRevenue>().isDebug = launch.debug;
  manager.isTapTap = launch.isTapTap;
  manager.isDebug = launch.debug;
  manager.userIdText = &SmallLabel(scene, object, "userIdText", {0, 460});
  manager.adIndexText = &SmallLabel(scene, object, "adIndexText", {0, 440});
  manager.information = &SmallLabel(scene, object, "information", {0, 420});
  // Runs after the manager exists, because it writes the controller and the reward ids into it.
  BuildRewardedController(scene, object, manager);
  return manager;
}

void BuildSettings(engine::Scene& scene, engine::GameObject& canvas, GameMananger& gm,
                   SdkManager& manager) {
  engine::GameObject& button = ButtonOn(scene, canvas, "setButton", "设置 Settings", {-160, 380},
                                        {200, 56}, [&gm] { gm.Setting(); });
  // The button is built in either case, so manager.setButton has a target; on TapTap it is only
  // hidden.
  button.SetActive(!manager.isTapTap);
  manager.setButton = &button;  // read once, at the manager's start-up

  engine::GameObject& panel = main_scene_ui::Panel(scene, canvas, "setPanel", false);
  UiObject(scene, panel, "backdrop", {}, main_scene_ui::kFullScreen)
      .AddComponent<engine::Image>()
      .color = {0.08f, 0.1f, 0.2f, 0.88f};
  Label(scene, panel, "setTitle", "设置 Settings", {0, 300}, 40);
  // None of these labels, nor the input field, is handed to SetPanel below. Their object names are
  // the only link this function leaves to them, so a renamed object may no longer be found.
  Label(scene, panel, "adCountCaption", "今日观看 Videos today", {0, 220}, 24);
  Label(scene, panel, "adCountText", "0", {0, 170}, 40);
  auto& input = UiObject(scene, panel, "adInput", {0, 90}, {440, 56});
  input.AddComponent<engine::Image>().color = {1, 1, 1, 0.2f};
  input.AddComponent<engine::InputField>().placeholder = "广告位 ID Placement id";
  Label(scene, panel, "timeText", "", {0, 20}, 22);
  Label(scene, panel, "deviceText", "", {0, -30}, 22);
  // The component sits on the panel itself, and the two buttons below are children of that panel,
  // so the references their callbacks capture stay good as long as the buttons do.
  auto& setPanel = panel.AddComponent<SetPanel>();
  setPanel.setButton = &button;
  ButtonOn(scene, panel, "PlayAdButton", "看视频 Watch", {0, -130}, {240, 72},
           [&setPanel] { setPanel.PlayAd(); });
  ButtonOn(scene, panel, "CloseButton", "关闭 Close", {0, -230}, {240, 72},
           [&setPanel] { setPanel.Close(); });
  // Gives the game its way to the panel; the settings button above goes through gm.Setting()
  // rather than to the panel directly.
  gm.setPanel = &setPanel;
}

void BuildConsent(engine::Scene& scene, const MainScreens& screens) {
  engine::GameObject& panel = main_scene_ui::Panel(scene, *screens.canvas, "consentPanel", false);
  UiObject(scene, panel, "backdrop", {}, main_scene_ui::kFullScreen)
      .AddComponent<engine::Image>()
      .color = {0.08f, 0.1f, 0.2f, 0.92f};
  Label(scene, panel, "consentTitle", "隐私 Privacy", {0, 300}, 40);
  // The question takes two lines, Chinese and English, so its box is enlarged below to 500 by 90.
  engine::Text& question = Label(scene, panel, "consentQuestion",
                                 "广告可以根据您的兴趣个性化吗？\nMay ads be personalised to your interests?",
                                 {0, 190}, 22);
  question.gameObject().GetComponent<engine::UiRect>()->size = {500, 90};
  auto& consent = panel.AddComponent<ConsentPanel>();
  // Unlike the title and the question, this label changes at run time, so the component gets a
  // pointer to it.
  consent.consentText = &SmallLabel(scene, panel, "consentText", {0, 100});
  ButtonOn(scene, panel, "ConsentAccept", "同意 Accept", {0, -40}, {260, 72},
           [&consent] { consent.Accept(); });
  ButtonOn(scene, panel, "ConsentDecline", "拒绝 Decline", {0, -140}, {260, 72},
           [&consent] { consent.Decline(); });
  // The opener hangs on the menu panel, while the rest of this function's objects hang on the
  // consent panel. It therefore goes with the menu and not with the panel it opens.
  ButtonOn(scene, *screens.mainPanel, "PrivacyButton", "隐私 Privacy", {160, 372}, {200, 56},
           [&consent] { consent.Open(); });
}

// Needs the finished screens: the menu, the game-over panel and the canvas are passed on as
// pointers.
void BuildAdPlacements(engine::Scene& scene, GameMananger& gm, const MainScreens& screens) {
  const mediation::AdConfig* config = mediation::AppAdConfig::Current();
  if (!config) return;
  const mediation::AdPlacements& ids = config->placements;
  engine::GameObject& object = scene.Create("MediationSdk");
  // The ids go in by position. Two of the same type can be swapped without a compile error, so
  // check the order against the constructor after any change.
  auto& sdk = object.AddComponent<MediationSdk>(config->appId, config->appKey, ids.rewardedDefault,
                                                ids.interstitial, ids.fullscreen, ids.splash,
                                                ids.banner, ids.native);
  auto& placements = object.AddComponent<AdPlacements>();
  placements.mediationSdk = &sdk;
  placements.gameMananger = &gm;
  placements.menu = screens.mainPanel;
  placements.overPanel = screens.overPanel;
  placements.canvas = screens.canvas;
  // The information label is optional; without it countdown keeps its default. What is passed is
  // the label's rectangle, not its text.
  if (screens.infomationText) {
    placements.countdown = screens.infomationText->gameObject().GetComponent<engine::UiRect>();
  }
}
