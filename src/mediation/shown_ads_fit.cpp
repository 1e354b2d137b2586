#include "mediation/shown_ads_fit.h"

#include <cmath>

#include "mediation/sdk_core.h"

namespace mediation {
namespace {

// From one view to the other: a scale on each axis and the two origins.
struct Fit {
  double sx = 1, sy = 1;
  AdRect from, to;

  int X(int x) const { return to.x + static_cast<int>(std::lround((x - from.x) * sx)); }
  int Y(int y) const { return to.y + static_cast<int>(std::lround((y - from.y) * sy)); }
  int Width(int w) const { return static_cast<int>(std::lround(w * sx)); }
  int Height(int h) const { return static_cast<int>(std::lround(h * sy)); }
};

// A rectangle on the screen: its edges move with the view.
void Place(const Fit& fit, int& x, int& y, int& width, int& height) {
  const int right = fit.X(x + width), bottom = fit.Y(y + height);
  x = fit.X(x);
  y = fit.Y(y);
  width = right - x;
  height = bottom - y;
}

// A part placed inside its parent: only scaled.
void Scale(const Fit& fit, NativeElement& e) {
  e.x = fit.Width(e.x);
  e.y = fit.Height(e.y);
  e.width = fit.Width(e.width);
  e.height = fit.Height(e.height);
}

void FitLayout(const Fit& fit, NativeLayout& layout) {
  NativeElement& p = layout.parent;
  Place(fit, p.x, p.y, p.width, p.height);
  for (NativeElement* e : {&layout.appIcon, &layout.mainImage, &layout.title, &layout.description,
                           &layout.adLogo, &layout.callToAction, &layout.dislike}) {
    Scale(fit, *e);
  }
  for (NativeElement& e : layout.custom) Scale(fit, e);
}

}  // namespace

void FitShownAds(SdkCore& core, const AdRect& from, const AdRect& to) {
  if (from.width <= 0 || from.height <= 0) return;
  const Fit fit{static_cast<double>(to.width) / from.width,
                static_cast<double>(to.height) / from.height, from, to};
  for (auto& [key, slot] : core.slots) {
    if (key.first == AdFormat::Banner && slot.placed) {
      Place(fit, slot.rect.x, slot.rect.y, slot.rect.width, slot.rect.height);
    }
  }
  for (NativeShow& show : core.natives) FitLayout(fit, show.layout);
}

}  // namespace mediation
