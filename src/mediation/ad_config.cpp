// Reads the ad configuration (ad_config.h describes the members, config/ads.json shows them).
// Problems name the file and the field, never a field's value: the app key is a credential.
#include "mediation/ad_config.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/atomic_file.h"
#include "engine/platform/bounded_json.h"

namespace mediation {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Far deeper than the file's own shape; deeper nesting is refused before it is built.
constexpr int kDeepestNesting = 64;

// Thrown inside the reader with the dotted name of the offending field and what is wrong.
struct FieldError {
  // Dotted path from the top level, with list positions in brackets, such as
  // defaultSources[2].ecpm.
  std::string field;
  std::string what;
};

// FROM lets a caller skip a prefix letter. Upper-case digits are refused, and an empty rest
// passes, so the callers check the length themselves.
bool IsLowerHex(const std::string& text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The length is the letter plus 13 digits, and the digit check starts behind the letter.
bool IsPrefixedId(const std::string& text, char letter) {
  return text.size() == 14 && text[0] == letter && IsLowerHex(text, 1);
}

// Returns a reference into the parsed document, good only as long as that document lives. The
// object test comes first, so a caller may pass any JSON value: a list or a number is reported as
// a missing field.
const json& Member(const json& object, const std::string& key, const std::string& field) {
  if (!object.is_object() || !object.contains(key)) throw FieldError{field, "missing"};
  return object.at(key);
}

std::string Text(const json& value, const std::string& field) {
  if (!value.is_string()) throw FieldError{field, "not a text"};
  return value.get<std::string>();
}

// PREFIX serves only the error name: key "banner" with prefix "placements." is looked up as
// "banner" and reported as "placements.banner".
std::string Id(const json& object, const std::string& key, const std::string& prefix) {
  const std::string field = prefix + key;
  const std::string id = Text(Member(object, key, field), field);
  if (!IsPlacementId(id)) throw FieldError{field, "not a placement id (b + 13 lower-case hex digits)"};
  return id;
}

// An optional number in [lowest, highest]; FALLBACK when absent.
double Number(const json& object, const std::string& key, const std::string& field, double fallback,
              double lowest, double highest) {
  // Absence is no error here, so a caller with a required number tests for the key first, as
  // ReadCaps does for seconds.
  if (!object.contains(key)) return fallback;
  const json& value = object.at(key);
  if (!value.is_number()) throw FieldError{field, "not a number"};
  const double number = value.get<double>();
  // Both ends are allowed: a fillRate of 0 or of 1 passes, 1.01 does not.
  if (number < lowest || number > highest) throw FieldError{field, "out of range"};
  return number;
}

// Name and ad unit id are required; the rest is optional and otherwise keeps the default given
// here or in AdSource. FIELD is the source's own path, put before each member's name in errors.
AdSource ReadSource(const json& item, const std::string& field) {
  if (!item.is_object()) throw FieldError{field, "not an object"};
  AdSource source;
  source.name = Text(Member(item, "name", field + ".name"), field + ".name");
  if (source.name.empty()) throw FieldError{field + ".name", "empty"};
  source.adUnitId = Text(Member(item, "adUnitId", field + ".adUnitId"), field + ".adUnitId");
  source.ecpm = Number(item, "ecpm", field + ".ecpm", 0, 0, 1e6);
  if (item.contains("bidding")) {
    if (!item["bidding"].is_boolean()) throw FieldError{field + ".bidding", "not true or false"};
    source.bidding = item["bidding"].get<bool>();
  }
  source.fillRate = Number(item, "fillRate", field + ".fillRate", 1, 0, 1);
  if (item.contains("latency")) {
    const json& latency = item["latency"];
    const std::string where = field + ".latency";
    // The size is tested before the elements, so neither index can reach past the end of the list.
    if (!latency.is_array() || latency.size() != 2 || !latency[0].is_number() || !latency[1].is_number())
      throw FieldError{where, "not [min, max] seconds"};
    source.minLatency = latency[0].get<double>();
    source.maxLatency = latency[1].get<double>();
    // Equal ends are allowed and give a fixed latency: [2, 2] passes, [2, 0.5] does not.
    if (source.minLatency < 0 || source.maxLatency < source.minLatency || source.maxLatency > 600)
      throw FieldError{where, "not 0 <= min <= max <= 600"};
  }
  // A bid is the real-time price; a waterfall price is the one set for the source.
  source.precision = source.bidding ? "exact" : "publisher_defined";
  if (item.contains("precision")) {
    // A stated precision replaces the one derived from bidding, so this has to come after it.
    source.precision = Text(item["precision"], field + ".precision");
    static const std::set<std::string> kPrecisions = {"publisher_defined", "estimated", "exact"};
    if (!kPrecisions.count(source.precision))
      throw FieldError{field + ".precision", "not publisher_defined, estimated or exact"};
  }
  // Only emptiness is checked here; whether the currency has a rate is settled in ReadRates, once
  // all sources are known.
  if (item.contains("currency")) {
    source.currency = Text(item["currency"], field + ".currency");
    if (source.currency.empty()) throw FieldError{field + ".currency", "empty"};
  }
  return source;
}

std::vector<AdSource> ReadSources(const json& list, const std::string& field) {
  // An empty list is refused, so a result always holds at least one source. ReadAllSources relies
  // on that to read an empty fallback as "no defaultSources given".
  if (!list.is_array() || list.empty()) throw FieldError{field, "not a non-empty list of sources"};
  std::vector<AdSource> sources;
  for (std::size_t i = 0; i < list.size(); ++i) {
    sources.push_back(ReadSource(list[i], field + "[" + std::to_string(i) + "]"));
  }
  return sources;
}

// The rewarded list keeps the order of the file. The first bad entry ends the read with its
// position, for example placements.rewarded[1].
AdPlacements ReadPlacements(const json& root) {
  const json& p = Member(root, "placements", "placements");
  const std::string at = "placements.";
  AdPlacements out;
  const json& rotation = Member(p, "rewarded", at + "rewarded");
  if (!rotation.is_array() || rotation.empty()) throw FieldError{at + "rewarded", "not a non-empty list"};
  for (std::size_t i = 0; i < rotation.size(); ++i) {
    const std::string field = at + "rewarded[" + std::to_string(i) + "]";
    const std::string id = Text(rotation[i], field);
    if (!IsPlacementId(id)) throw FieldError{field, "not a placement id (b + 13 lower-case hex digits)"};
    out.rewarded.push_back(id);
  }
  out.rewardedDefault = Id(p, "rewardedDefault", at);
  out.fullscreen = Id(p, "fullscreen", at);
  out.interstitial = Id(p, "interstitial", at);
  out.banner = Id(p, "banner", at);
  out.native = Id(p, "native", at);
  out.splash = Id(p, "splash", at);
  // Pairs each single id with its key, so that a clash can be reported under the key's name.
  const std::pair<const char*, const std::string*> singles[] = {
      {"rewardedDefault", &out.rewardedDefault}, {"fullscreen", &out.fullscreen},
      {"interstitial", &out.interstitial},       {"banner", &out.banner},
      {"native", &out.native},                   {"splash", &out.splash}};
  std::set<std::string> seen;
  for (const auto& [name, id] : singles) {
    // Insertion fails on an id already seen, and the later of the two is named: a banner equal to
    // native is reported at placements.native.
    if (!seen.insert(*id).second) throw FieldError{at + name, "the same id as another format's"};
  }
  return out;
}

// Every placement gets its own list from "sources" or else "defaultSources".
void ReadAllSources(const json& root, AdConfig& config) {
  // Needs config.placements filled in already. The ids of the rotation and the six single ones are
  // gathered so that the last loop can give each of them a list.
  std::vector<std::string> ids = config.placements.rewarded;
  for (const std::string* id : {&config.placements.rewardedDefault, &config.placements.fullscreen,
                                &config.placements.interstitial, &config.placements.banner,
                                &config.placements.native, &config.placements.splash}) {
    ids.push_back(*id);
  }
  std::vector<AdSource> fallback;
  // Read even when every placement has its own list, so a malformed default is refused in any
  // case.
  if (root.contains("defaultSources")) fallback = ReadSources(root["defaultSources"], "defaultSources");
  // A named copy, because the choice between the member and an empty object yields a temporary,
  // and the loop below needs the object to stay alive. Without "sources" the loop has nothing to
  // do.
  const json own = root.contains("sources") ? root["sources"] : json::object();
  if (!own.is_object()) throw FieldError{"sources", "not an object of placement ids"};
  for (const auto& [id, list] : own.items()) {
    if (!IsPlacementId(id)) throw FieldError{"sources", "a key that is not a placement id"};
    config.sources[id] = ReadSources(list, "sources." + id);
  }
  for (const std::string& id : ids) {
    // An own list wins outright; the default sources are not added to it.
    if (config.sources.count(id)) continue;
    // Reached only when a placement is left without sources, so defaultSources may be absent if
    // each placement has its own list.
    if (fallback.empty()) throw FieldError{"defaultSources", "missing, and a placement has no sources"};
    config.sources[id] = fallback;
  }
}

// Runs after ReadAllSources, since an id is looked up in config.sources. Without the member the
// map is empty.
std::map<std::string, FrequencyCap> ReadCaps(const json& root, const AdConfig& config) {
  std::map<std::string, FrequencyCap> caps;
  if (!root.contains("frequencyCaps")) return caps;
  const json& all = root["frequencyCaps"];
  if (!all.is_object()) throw FieldError{"frequencyCaps", "not an object of placement ids"};
  for (const auto& [id, cap] : all.items()) {
    const std::string field = "frequencyCaps." + id;
    if (!IsPlacementId(id)) throw FieldError{"frequencyCaps", "a key that is not a placement id"};
    if (!config.sources.count(id)) throw FieldError{field, "not one of the placements"};
    // Member also turns away a cap that is not an object, so the lines below can treat it as one.
    const json& count = Member(cap, "count", field + ".count");
    // The range is checked as long long before the value is narrowed to int. A count written as
    // 3.0 is a floating-point number in JSON terms and is refused; 0 is allowed.
    if (!count.is_number_integer() || count.get<long long>() < 0 || count.get<long long>() > 1000000)
      throw FieldError{field + ".count", "not a whole number of shows from 0 to 1000000"};
    // Number would quietly return its fallback for an absent key. With this test in front, the
    // fallback 0 passed below is never used.
    if (!cap.contains("seconds")) throw FieldError{field + ".seconds", "missing"};
    caps[id] = {count.get<int>(), Number(cap, "seconds", field + ".seconds", 0, 1, 1e8)};
  }
  return caps;
}

// USD per unit of each currency; every source that names another currency needs its rate.
std::map<std::string, double> ReadRates(const json& root, const AdConfig& config) {
  std::map<std::string, double> rates;
  if (root.contains("usdRates")) {
    const json& all = root["usdRates"];
    if (!all.is_object()) throw FieldError{"usdRates", "not an object of currencies"};
    for (const auto& [currency, rate] : all.items()) {
      const std::string field = "usdRates." + currency;
      if (currency.empty()) throw FieldError{"usdRates", "an empty currency"};
      // The key comes from the object itself, so the fallback 0 cannot occur. The lower bound
      // above zero keeps out zero and negative rates.
      rates[currency] = Number(all, currency, field, 0, 1e-9, 1e9);
    }
  }
  // Checked without a usdRates member too: a source in EUR then fails, while a file with only USD
  // sources needs no table.
  for (const auto& [id, sources] : config.sources) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const std::string& currency = sources[i].currency;
      if (currency != "USD" && !rates.count(currency))
        throw FieldError{"usdRates", "no rate for " + currency + " (sources of " + id + ")"};
    }
  }
  return rates;
}

// The order matters: sources are handed out to the placements read before them, and caps and rates
// are checked against those sources. For the optional numbers the fallback is the value that
// AdConfig starts with.
void ReadConfig(const json& root, AdConfig& config) {
  if (!root.is_object()) throw FieldError{"(top level)", "not an object"};
  config.appId = Text(Member(root, "appId", "appId"), "appId");
  if (!IsAppId(config.appId)) throw FieldError{"appId", "not an app id (a + 13 lower-case hex digits)"};
  config.appKey = Text(Member(root, "appKey", "appKey"), "appKey");
  if (!IsAppKey(config.appKey)) throw FieldError{"appKey", "not an app key (32 lower-case hex digits)"};
  if (root.contains("channel")) config.channel = Text(root["channel"], "channel");
  config.placements = ReadPlacements(root);
  ReadAllSources(root, config);
  config.cacheSeconds = Number(root, "cacheSeconds", "cacheSeconds", config.cacheSeconds, 1, 1e7);
  config.retryDelay = Number(root, "retryDelay", "retryDelay", config.retryDelay, 0.1, 1e5);
  // The lower bound is the retryDelay read just above, so that line must stay first. With a
  // retryDelay of 30, a given ceiling of 20 is refused and 30 is accepted.
  config.retryDelayCeiling = Number(root, "retryDelayCeiling", "retryDelayCeiling",
                                    config.retryDelayCeiling, config.retryDelay, 1e6);
  config.videoSeconds = Number(root, "videoSeconds", "videoSeconds", config.videoSeconds, 1, 3600);
  config.bannerRefreshSeconds = Number(root, "bannerRefreshSeconds", "bannerRefreshSeconds",
                                       config.bannerRefreshSeconds, 5, 1e5);
  config.loadTimeoutSeconds = Number(root, "loadTimeoutSeconds", "loadTimeoutSeconds",
                                     config.loadTimeoutSeconds, 0.1, 3600);
  if (root.contains("testMode")) {
    if (!root["testMode"].is_boolean()) throw FieldError{"testMode", "not true or false"};
    config.testMode = root["testMode"].get<bool>();
  }
  // Both readers look through config.sources, which ReadAllSources has filled by now.
  config.frequencyCaps = ReadCaps(root, config);
  config.usdRates = ReadRates(root, config);
}

}  // namespace

// On failure OUT is left as it was and PROBLEM says why; on success PROBLEM is not touched. The
// readers throw at the first bad field, so one load reports one problem.
bool LoadAdConfig(const std::string& path, AdConfig& out, std::string& problem) {
  // A folder or a pipe is never opened: reading one fails, or waits for a writer.
  if (const std::string kind = engine::NonRegularKind(path); !kind.empty()) {
    problem = "ad configuration " + path + ": " + kind + ", not a regular file";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    problem = "ad configuration " + path + ": cannot be read (missing?)";
    return false;
  }
  // Stream buffer iterators take the bytes as they are, white space included.
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  std::string why;
  const std::optional<json> parsed = engine::ParseBoundedJson(text, kDeepestNesting, why);
  if (!parsed) {
    // A reason that begins with "not JSON" is cut to those words, so nothing the parser adds after
    // them, such as a piece of the text, gets into the message. Other reasons are passed on whole.
    problem = "ad configuration " + path + ": " +
              (why.rfind("not JSON", 0) == 0 ? std::string("not JSON") : why);
    return false;
  }
  const json& root = *parsed;
  // Filled apart from OUT and moved there only after every check has passed, so a caller never
  // sees a half-read configuration.
  AdConfig config;
  try {
    ReadConfig(root, config);
  } catch (const FieldError& error) {
    problem = "ad configuration " + path + ": field \"" + error.field + "\": " + error.what;
    return false;
  }
  out = std::move(config);
  return true;
}

namespace {

// $XDG_CONFIG_HOME/hoverbirds/ads.json (~/.config without it), whether it is there or not;
// empty without a home.
std::string UserAdConfigPath() {
  std::string configHome;
  // A variable that is set but empty counts as unset, here and for HOME.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    configHome = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    configHome = std::string(home) + "/.config";
  }
  if (configHome.empty()) return {};
  return (fs::path(configHome) / "hoverbirds" / "ads.json").string();
}

// Follows the link to the running program: /opt/game/bin/play leads to
// /opt/game/share/hoverbirds/ads.json. If the link cannot be read, the base is "." and its parent
// is empty, which leaves share/hoverbirds/ads.json relative to the working directory.
std::string ShippedAdConfigPath() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  const fs::path base = error ? fs::path(".") : exe.parent_path();
  return (base.parent_path() / "share" / "hoverbirds" / "ads.json").lexically_normal().string();
}

}  // namespace

// A given override comes before the user's own file, and that before the shipped one. REFUSED is
// emptied first, so text in it afterwards means that the wanted path was passed over.
std::string FindAdConfigPath(const std::string& override, std::string& refused) {
  refused.clear();
  const std::string wanted = override.empty() ? UserAdConfigPath() : override;
  std::error_code error;
  // Only the user's file may be absent without a word. An override is not tested for existence
  // here, so a mistyped path is not silently replaced on that ground. With the error code, a
  // failed lookup does not throw and counts as not there.
  if (wanted.empty() || (override.empty() && !fs::exists(wanted, error))) {
    return ShippedAdConfigPath();
  }
  if (const std::string kind = engine::NonRegularKind(wanted); !kind.empty()) {
    refused = "ad configuration " + wanted + " is " + kind +
              ", not a regular file; reading the shipped configuration instead";
    return ShippedAdConfigPath();
  }
  return wanted;
}

bool IsAppId(const std::string& text) { return IsPrefixedId(text, 'a'); }

bool IsPlacementId(const std::string& text) { return IsPrefixedId(text, 'b'); }

// The length test is needed beside the digit test, which would accept an empty text.
bool IsAppKey(const std::string& text) { return text.size() == 32 && IsLowerHex(text, 0); }

}  // namespace mediation
