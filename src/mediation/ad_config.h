#pragma once
#include <map>
#include <string>
#include <vector>

/// The ad configuration: credentials, placements and their ad sources. Read from a JSON file;
/// the app key is a credential and is never written anywhere by the SDK.
namespace mediation {

struct AdSource {
  std::string name;               // "ExampleNet"
  std::string adUnitId;
  double ecpm = 0;                // the price: the bid of a bidding source, the set eCPM of a waterfall one
  bool bidding = false;           // header bidding (asked at once) or waterfall (asked in turn)
  double fillRate = 1;            // 0..1, the chance a request fills
  double minLatency = 0.2;        // seconds a request takes, drawn in [min, max]
  double maxLatency = 0.5;
  std::string precision = "publisher_defined";  // read: "exact" for a bidding source
  std::string currency = "USD";
};

struct AdPlacements {
  std::vector<std::string> rewarded;  // the rotation list
  std::string rewardedDefault;        // the default rewarded placement
  std::string fullscreen;
  std::string interstitial;
  std::string banner;
  std::string native;
  std::string splash;
};

/// At most `count` shows of a placement in any `seconds`.
struct FrequencyCap {
  int count = 0;
  double seconds = 0;
};

struct AdConfig {
  std::string appId;
  std::string appKey;
  std::string channel;
  AdPlacements placements;
  std::map<std::string, std::vector<AdSource>> sources;  // by placement id
  double cacheSeconds = 3600;        // a cached ad expires after this
  double retryDelay = 2;             // first auto-reload retry after a failure
  double retryDelayCeiling = 60;     // the retry delay doubles up to this
  double videoSeconds = 15;          // length of a rewarded, interstitial or full-screen video
  double bannerRefreshSeconds = 30;  // a shown banner refreshes its creative
  double loadTimeoutSeconds = 10;    // a load whose sources have not answered by then fails
  bool testMode = false;             // every ad shown is a test ad and earns nothing
  std::map<std::string, FrequencyCap> frequencyCaps;  // by placement id
  std::map<std::string, double> usdRates;  // USD per unit of each currency a source names
};

/// Reads PATH into OUT; false with a one-line PROBLEM that names the file and the field (a
/// missing file, text that is not JSON, an id or key of the wrong form). Never puts the app
/// key in PROBLEM.
bool LoadAdConfig(const std::string& path, AdConfig& out, std::string& problem);

/// The file to read: OVERRIDE when given (--ad-config), else $XDG_CONFIG_HOME/hoverbirds/ads.json
/// when it exists, else the shipped file, `<executable's folder>/../share/hoverbirds/ads.json`.
/// One that is there but no regular file (a folder, a pipe…) is never chosen: the shipped file
/// is, and REFUSED says why in one line (empty otherwise).
std::string FindAdConfigPath(const std::string& override, std::string& refused);

/// The forms of the identifiers: an app id is "a" + 13 lower-case hex digits, a placement id
/// "b" + 13, an app key 32 lower-case hex digits.
bool IsAppId(const std::string& text);
bool IsPlacementId(const std::string& text);
bool IsAppKey(const std::string& text);

}  // namespace mediation
