#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The records that the mediation SDK passes with its operations and events. Plain values:
// safe to copy between threads.
namespace mediation {

// Ordered text-to-text map: the local extras of rewarded, interstitial and full-screen loads.
using Extras = std::vector<std::pair<std::string, std::string>>;

// A size for the banner and native loads; `pixels` false means density-independent units.
struct AdSize {
  int width = 0;
  int height = 0;
  bool pixels = true;
};

// Ordered text-to-object map: the extras of banner and native loads.
using ExtraValue = std::variant<std::string, long long, AdSize>;
using ObjectExtras = std::vector<std::pair<std::string, ExtraValue>>;

// Keys and values of the banner and native extras.
inline constexpr const char* kBannerSizeKey = "banner_ad_size";
inline constexpr const char* kInlineAdaptiveWidthKey = "inline_adaptive_width";
inline constexpr const char* kInlineAdaptiveOrientationKey = "inline_adaptive_orientation";
inline constexpr const char* kNativeSizeKey = "native_ad_size";
inline constexpr long long kOrientationCurrent = 0;
inline constexpr long long kOrientationPortrait = 1;
inline constexpr long long kOrientationLandscape = 2;

enum class BannerPosition { Top, Bottom };

// A rectangle on the screen, origin at the top left; `pixels` false means density-independent
// units (the desktop treats both alike).
struct AdRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool pixels = true;
  bool Contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

// Ordered text-to-text view of an ad-information record.
using InfoView = std::vector<std::pair<std::string, std::string>>;

// What the SDK knows of the ad that an event is about: its source, price and revenue.
struct AdInfo {
  double ecpm = 0;            // the source's price per thousand impressions
  int isHeaderBidding = 0;    // 1: the source took part in header bidding
  double revenue = 0;         // ecpm / 1000
  std::string currency;       // "USD", "CNY" ...
  std::string adUnitId;       // the source's ad unit id
  std::string precision;      // "publisher_defined", "estimated" or "exact"
  bool personalised = false;  // the request that bought it was personalised
  bool isTest = false;        // a test ad: it earns nothing
  std::string rawJson;        // the whole record as JSON text
  InfoView adSourceView;      // the source's entries alone
  InfoView fullView;          // every entry
  std::string ToString() const;  // the text form used in log lines
};

// The argument of every event.
struct AdEvent {
  std::string placementId;
  std::optional<AdInfo> adInfo;  // none when the event concerns no loaded ad
  std::string errorCode;         // failure events only
  std::string errorMessage;      // failure events only
  bool rewarded = false;         // the rewarded close: whether the reward was granted
  double revenueUsd = 0;         // revenue events only: what the impression earned, in USD
  std::string ToString() const;  // the text form used in log lines
};

// The object that raised an event: one per facility ("rewarded video", "banner" ...).
struct AdSender {
  std::string name;
  std::string ToString() const;  // the text form used in log lines
};

// One element of a native ad's layout; colours are "#RRGGBB" or "#AARRGGBB".
struct NativeElement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool pixels = true;
  std::string backgroundColor = "#ffffff";
  std::string textColor = "#000000";
  int textSize = 17;
  bool customClick = false;
};

// Where each part of a native ad goes. The parent is the whole band in screen coordinates; the
// other elements are placed relative to the parent's top-left corner.
struct NativeLayout {
  NativeElement parent;
  NativeElement appIcon;
  NativeElement mainImage;
  NativeElement title;
  NativeElement description;
  NativeElement adLogo;
  NativeElement callToAction;
  NativeElement dislike;
  std::vector<NativeElement> custom;  // further elements; the game leaves it empty
};

// The view a native ad is rendered into, made from a layout.
struct NativeView {
  explicit NativeView(NativeLayout layout) : layout(std::move(layout)) {}
  NativeLayout layout;
};
using NativeViewRef = std::shared_ptr<NativeView>;

}  // namespace mediation
