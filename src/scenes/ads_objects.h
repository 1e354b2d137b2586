#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class GameMananger;
class SdkManager;
struct MainScreens;

// The main scene's ad objects.

// The ad manager "SdkManager" with its labels, the revenue tally "AdRevenue" and, when an SDK
// is installed, the rewarded controller on its child "MediationAds", configured from the ad
// configuration beside the SDK. It lives across scene loads: the first build makes it, later
// builds find it.
SdkManager& BuildAdManager(engine::Scene& scene);
// The settings button "setButton" (settings build only) and the settings panel "setPanel" on
// CANVAS.
void BuildSettings(engine::Scene& scene, engine::GameObject& canvas, GameMananger& gm,
                   SdkManager& manager);
// The menu's "PrivacyButton" and the consent panel "consentPanel" it opens, with
// "ConsentAccept" and "ConsentDecline", over the other screens on the canvas.
void BuildConsent(engine::Scene& scene, const MainScreens& screens);
// "MediationSdk", the adapter of every format, with the banner under the menu and the native
// band on the game-over panel; nothing without an installed SDK.
void BuildAdPlacements(engine::Scene& scene, GameMananger& gm, const MainScreens& screens);
