/*
 * Builds the ad part of the state dump: the SDK's own state, with a "shown" member for what is on
 * the screen. AdsDump finds the SDK of the run, ShownJson reads its overlay into a fresh copy, and
 * ElementsJson turns the parts of a native ad into screen rectangles.
 */
#include "app/runner/ad_dump.h"

#include "app/runner/run_ads.h"
#include "mediation/local_sdk.h"

namespace {

using nlohmann::json;

json RectJson(int x, int y, int width, int height) { return json::array({x, y, width, height}); }

// Each slot of a native band, in screen pixels: the elements are placed from the parent's corner.
json ElementsJson(const mediation::NativeLayout& layout) {
  const mediation::NativeElement& p = layout.parent;
  auto slot = [&](const mediation::NativeElement& e) {
    // With the parent at (100, 500), an element at (10, 8) is written at (110, 508); its size
    // stays as it is.
    return json{{"rect", RectJson(p.x + e.x, p.y + e.y, e.width, e.height)}};
  };
  return {{"icon", slot(layout.appIcon)},   {"image", slot(layout.mainImage)},
          {"title", slot(layout.title)},    {"description", slot(layout.description)},
          {"logo", slot(layout.adLogo)},    {"cta", slot(layout.callToAction)},
          {"dislike", slot(layout.dislike)}};
}

// Screen pixels [x, y, width, height] of each banner and native band; "test": true on test ads.
json ShownJson(const mediation::LocalSdk& sdk) {
  mediation::AdOverlay overlay;
  sdk.ReadOverlay(overlay);
  // Made as arrays from the start: a default json value is null, so a screen without ads would
  // otherwise give null instead of [].
  json banners = json::array(), natives = json::array();
  for (const mediation::ShownBanner& b : overlay.banners) {
    banners.push_back({{"placement", b.placementId},
                       {"source", b.sourceName},
                       {"rect", RectJson(b.rect.x, b.rect.y, b.rect.width, b.rect.height)}});
    // Other ads get no "test" member at all, so a reader must take its absence as false.
    if (b.test) banners.back()["test"] = true;
  }
  for (const mediation::ShownNative& n : overlay.natives) {
    const mediation::NativeElement& p = n.layout.parent;
    natives.push_back({{"placement", n.placementId},
                       {"source", n.sourceName},
                       {"rect", RectJson(p.x, p.y, p.width, p.height)},
                       {"elements", ElementsJson(n.layout)}});
    if (n.test) natives.back()["test"] = true;
  }
  return {{"banners", std::move(banners)}, {"natives", std::move(natives)}};
}

}  // namespace

json AdsDump() {
  const mediation::LocalSdk* sdk = RunAds::Current();
  // The null pointer converts to a JSON null.
  if (!sdk) return nullptr;
  json ads = sdk->StateJson();
  ads["shown"] = ShownJson(*sdk);
  return ads;
}
