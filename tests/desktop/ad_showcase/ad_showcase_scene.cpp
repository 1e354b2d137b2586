/*
 * Drives three ad formats of a local SDK from a scene, letting the SDK's events trigger the next
 * calls. AdShowcase::Start() subscribes to the events first and then starts one load per format;
 * from there a loaded ad is shown, a closed video is loaded again and a dismissed native ad is
 * cleaned away. Events pass through Watch(), which moves them to the main thread before they touch
 * the shared ShowcaseState. Pending events hold that state weakly, so those that run after the
 * scene is gone do nothing. A separate tap counter records the presses that the ads let through.
 */
#include "ad_showcase_scene.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/launch_config.h"
#include "engine/render/camera.h"
#include "engine/runtime/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "mediation/local_sdk.h"

namespace {

using mediation::AdEvent;
using mediation::AdEventSource;
using mediation::AdSender;

// Elements start with the band's own colours; the layout below overrides them where a part
// differs.
mediation::NativeElement Element(int x, int y, int width, int height) {
  mediation::NativeElement e;
  e.x = x, e.y = y, e.width = width, e.height = height;
  e.backgroundColor = "#fff4d6";
  e.textColor = "#202020";
  return e;
}

mediation::NativeLayout ShowcaseLayout() {
  using ad_showcase::kNativeBand;
  mediation::NativeLayout l;
  // The band is placed on the screen and its parts relative to the band: the dislike button at x
  // 464 ends up at 484.
  l.parent = Element(kNativeBand[0], kNativeBand[1], kNativeBand[2], kNativeBand[3]);
  l.appIcon = Element(12, 12, 64, 64);
  l.title = Element(88, 12, 320, 32);
  l.title.textSize = 22;
  l.description = Element(88, 48, 320, 28);
  l.description.textSize = 16;
  l.mainImage = Element(12, 88, 300, 120);
  l.adLogo = Element(330, 96, 70, 24);
  l.callToAction = Element(330, 150, 150, 50);
  l.callToAction.backgroundColor = "#2a9d4a";
  l.callToAction.textColor = "#ffffff";
  l.dislike = Element(464, 8, 28, 28);
  l.dislike.textColor = "#808080";
  return l;
}

// What the SDK's events change, on the main thread; gone with the scene.
struct ShowcaseState {
  // Null until Start() has found the SDK; reactions are subscribed after that and use it
  // unchecked.
  mediation::LocalSdk* sdk = nullptr;
  engine::Text* status = nullptr;
  // Render() and CleanView() must get the same view, so it is kept here between the events.
  mediation::NativeViewRef view;
};

class AdShowcase : public engine::Component {
 public:
  explicit AdShowcase(engine::Text& status) { state_->status = &status; }

  void Start() override {
    // An SDK of another kind makes the cast give null, so it ends like having none: a message on
    // the label and no subscriptions.
    auto* sdk = mediation::Sdk::HasCurrent()
                    ? dynamic_cast<mediation::LocalSdk*>(&mediation::Sdk::Current())
                    : nullptr;
    if (!sdk) {
      state_->status->text = "no ad SDK";
      return;
    }
    state_->sdk = sdk;
    state_->view = std::make_shared<mediation::NativeView>(ShowcaseLayout());
    // Comes after the state is filled, since reactions use sdk and view, and before Init() and
    // Load(), so that no early event is missed.
    Subscribe(*sdk);
    const mediation::AdConfig& config = sdk->config();
    sdk->SetLogDebug(engine::LaunchConfig::Current().debug);
    sdk->SetChannel(config.channel);
    sdk->Init(config.appId, config.appKey, {});
    sdk->rewardedVideo().Load(config.placements.rewardedDefault, {});
    sdk->banner().Load(config.placements.banner, {});
    sdk->native().Load(config.placements.native, {});
  }

 private:
  using Reaction = std::function<void(ShowcaseState&, const AdEvent&)>;

  // Runs REACTION on the main thread for each event of SOURCE, while the scene lives.
  void Watch(AdEventSource& source, const std::string& name, Reaction reaction = nullptr) {
    // A strong pointer captured here could keep the state, with its raw pointer to a label of the
    // scene, alive after the scene.
    std::weak_ptr<ShowcaseState> weak = state_;
    subscriptions_.push_back(source.Subscribe([weak, name, reaction](const AdSender& sender,
                                                                     const AdEvent& event) {
      // Sender and event are copied, as the task may run after this callback has returned.
      engine::MainThread::Post([weak, name, reaction, sender, event] {
        // Checked when the task runs, not when it is posted, because the scene can go in between.
        std::shared_ptr<ShowcaseState> state = weak.lock();
        if (!state) return;
        engine::Log::Info("ad showcase: " + name + ": " + sender.ToString() + " " +
                          event.ToString());
        state->status->text = name;
        if (reaction) reaction(*state, event);
      });
    }));
  }

  void Subscribe(mediation::LocalSdk& sdk) {
    mediation::RewardedEvents& r = sdk.rewardedVideo().events();
    // Together with the reload on close this repeats the video for as long as loads succeed. A
    // failed load has no reaction, so it ends the chain.
    Watch(r.onAdLoad, "rewarded onAdLoad",
          [](ShowcaseState& s, const AdEvent& e) { s.sdk->rewardedVideo().Show(e.placementId); });
    Watch(r.onAdLoadFail, "rewarded onAdLoadFail");
    Watch(r.onAdVideoStart, "rewarded onAdVideoStart");
    Watch(r.onAdVideoFail, "rewarded onAdVideoFail");
    Watch(r.onAdClick, "rewarded onAdClick");
    Watch(r.onReward, "rewarded onReward");
    Watch(r.onAdVideoClose, "rewarded onAdVideoClose", [](ShowcaseState& s, const AdEvent& e) {
      s.sdk->rewardedVideo().Load(e.placementId, {});
    });
    mediation::BannerEvents& b = sdk.banner().events();
    Watch(b.onAdLoad, "banner onAdLoad", [](ShowcaseState& s, const AdEvent& e) {
      using ad_showcase::kBannerRect;
      s.sdk->banner().Show(e.placementId,
                           {kBannerRect[0], kBannerRect[1], kBannerRect[2], kBannerRect[3]});
    });
    Watch(b.onAdLoadFail, "banner onAdLoadFail");
    Watch(b.onAdClick, "banner onAdClick");
    Watch(b.onAdAutoRefresh, "banner onAdAutoRefresh");
    Watch(b.onAdAutoRefreshFail, "banner onAdAutoRefreshFail");
    mediation::NativeEvents& n = sdk.native().events();
    Watch(n.onAdLoad, "native onAdLoad", [](ShowcaseState& s, const AdEvent& e) {
      s.sdk->native().Render(e.placementId, s.view);
    });
    Watch(n.onAdLoadFail, "native onAdLoadFail");
    Watch(n.onAdCloseButtonTapped, "native onAdCloseButtonTapped",
          [](ShowcaseState& s, const AdEvent& e) {
            s.sdk->native().CleanView(e.placementId, s.view);
          });
  }

  // The one lasting strong reference: the weak pointers made in Watch() expire with this
  // component.
  std::shared_ptr<ShowcaseState> state_ = std::make_shared<ShowcaseState>();
  std::vector<mediation::Subscription> subscriptions_;  // end with the showcase
};

// Counts the presses of the primary pointer that reach the scene.
class TapCounter : public engine::Component {
 public:
  explicit TapCounter(engine::Text& label) : label_(label) {}
  void Update() override {
    // Counts before writing, so the first press turns "0" into "1".
    if (engine::Input::GetMouseButtonDown(0)) label_.text = std::to_string(++taps_);
  }

 private:
  engine::Text& label_;
  int taps_ = 0;
};

engine::Text& Label(engine::Scene& scene, engine::GameObject& canvas, const char* name, float y,
                    const char* text) {
  engine::GameObject& label = scene.Create(name, &canvas.transform());
  auto& rect = label.AddComponent<engine::UiRect>();
  rect.size = {500, 60};
  rect.position = {0, y};
  auto& status = label.AddComponent<engine::Text>();
  status.text = text;
  return status;
}

}  // namespace

void RegisterAdShowcaseScene() {
  engine::SceneManager::Register("AdShowcase", [](engine::Scene& scene) {
    engine::GameObject& camera = scene.Create("Main Camera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
    engine::GameObject& canvas = scene.Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // Both labels are made before the components that keep hold of them.
    engine::Text& status = Label(scene, canvas, "AdStatus", 420, "starting");
    engine::Text& taps = Label(scene, canvas, "Taps", 360, "0");
    engine::GameObject& showcase = scene.Create("Showcase");
    showcase.AddComponent<AdShowcase>(status);
    showcase.AddComponent<TapCounter>(taps);
  });
}
