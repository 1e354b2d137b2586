/*
 * Checks how an ad configuration is read from disk, refused, and found. The tests start from one
 * complete JSON document, which they write as it is or with a single change into a directory of
 * their own, then pass the path to LoadAdConfig. Refusals are judged by their message, which has
 * to name the file and, where one is at fault, the field, without giving away the app key. The
 * last test leaves the contents aside and checks only which path FindAdConfigPath picks.
 */
#include "mediation/ad_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

using namespace mediation;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// 32 lower-case hex digits, the form that the broken cases depart from by length or by case. Its
// first half repeats as its second, so a search for 16 digits finds a partly printed key too.
const char* kKey = "0123456789abcdef0123456789abcdef";

// A configuration that loads, with nearly every optional key set to something other than its
// default so that a value left unread shows up. Some gaps are deliberate: "Bid" and "Fall" state
// no precision, and there is no cache time, so the defaults can be checked. Only the native
// placement has sources of its own. They are priced in CNY, which is why the usdRates entry is
// required.
json ValidConfig() {
  return {{"appId", "a0123456789abc"},
          {"appKey", kKey},
          {"channel", "test"},
          {"placements",
           {{"rewarded", {"b0000000000001", "b0000000000002"}},
            {"rewardedDefault", "b0000000000001"},
            {"fullscreen", "b0000000000003"},
            {"interstitial", "b0000000000004"},
            {"banner", "b0000000000005"},
            {"native", "b0000000000006"},
            {"splash", "b0000000000007"}}},
          {"defaultSources",
           {{{"name", "Bid"}, {"adUnitId", "u1"}, {"ecpm", 12.5}, {"bidding", true}},
            {{"name", "Fall"},
             {"adUnitId", "u2"},
             {"ecpm", 8},
             {"fillRate", 0.5},
             {"latency", {0.1, 0.4}}}}},
          {"sources",
           {{"b0000000000006",
             {{{"name", "Own"},
               {"adUnitId", "u3"},
               {"currency", "CNY"},
               {"precision", "estimated"}}}}}},
          {"retryDelayCeiling", 30},
          {"loadTimeoutSeconds", 4.5},
          {"testMode", true},
          {"frequencyCaps", {{"b0000000000004", {{"count", 2}, {"seconds", 600}}}}},
          {"usdRates", {{"CNY", 0.14}}}};
}

class AdConfigFile : public ::testing::Test {
 protected:
  // Each test gets a directory named after itself, emptied first so that files of an earlier run
  // cannot change the result. The name of a parameterised test contains a slash, as in
  // ".../Case0", which makes a nested directory, hence create_directories.
  AdConfigFile() {
    dir_ = fs::path(HB_TEST_WORK_DIR) / "mediation" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // NAME may contain directories, which are created as needed. The same name overwrites the
  // earlier file.
  std::string Write(const std::string& text, const std::string& name = "ads.json") {
    const fs::path path = dir_ / name;
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(path) << text;
    return path.string();
  }
  fs::path dir_;
};

TEST_F(AdConfigFile, ReadsEveryMemberAndGivesEachPlacementItsSources) {
  AdConfig config;
  std::string problem;
  ASSERT_TRUE(LoadAdConfig(Write(ValidConfig().dump()), config, problem)) << problem;
  EXPECT_EQ(config.appId, "a0123456789abc");
  EXPECT_EQ(config.channel, "test");
  EXPECT_EQ(config.placements.rewarded.size(), 2u);
  EXPECT_EQ(config.placements.splash, "b0000000000007");
  EXPECT_DOUBLE_EQ(config.retryDelayCeiling, 30);
  EXPECT_DOUBLE_EQ(config.cacheSeconds, 3600);  // the default
  // This id has no entry under "sources", so it gets the two defaultSources.
  const auto& shared = config.sources.at("b0000000000001");
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_TRUE(shared[0].bidding);
  EXPECT_EQ(shared[0].precision, "exact");  // a bid's price is exact unless told otherwise
  EXPECT_EQ(shared[1].precision, "publisher_defined");
  // The latency pair {0.1, 0.4} gives the shortest and the longest wait; the second number ends up
  // here.
  EXPECT_DOUBLE_EQ(shared[1].maxLatency, 0.4);
  // An entry under "sources" replaces the shared list instead of adding to it: one source, not
  // three.
  const auto& own = config.sources.at("b0000000000006");
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own[0].currency, "CNY");
  EXPECT_EQ(own[0].precision, "estimated");
  EXPECT_DOUBLE_EQ(config.loadTimeoutSeconds, 4.5);
  EXPECT_TRUE(config.testMode);
  ASSERT_EQ(config.frequencyCaps.count("b0000000000004"), 1u);
  EXPECT_EQ(config.frequencyCaps.at("b0000000000004").count, 2);
  EXPECT_DOUBLE_EQ(config.frequencyCaps.at("b0000000000004").seconds, 600);
  EXPECT_DOUBLE_EQ(config.usdRates.at("CNY"), 0.14);
}

TEST_F(AdConfigFile, WithoutTheNewerKeysLoadsTimeOutAfterTenSecondsAndNothingIsCappedOrATest) {
  json plain = ValidConfig();
  // Erasing all three keys at once leaves a document that must still load, since none of them is
  // required.
  for (const char* key : {"loadTimeoutSeconds", "testMode", "frequencyCaps"}) plain.erase(key);
  AdConfig config;
  std::string problem;
  ASSERT_TRUE(LoadAdConfig(Write(plain.dump()), config, problem)) << problem;
  EXPECT_DOUBLE_EQ(config.loadTimeoutSeconds, 10);
  EXPECT_FALSE(config.testMode);
  EXPECT_TRUE(config.frequencyCaps.empty());
}

// One way to spoil the valid configuration: breakIt edits the JSON in place, and field is the path
// that the message must quote.
struct BrokenCase {
  const char* what;
  std::function<void(json&)> breakIt;
  const char* field;
};

// GoogleTest calls this to print the parameter; without it a struct holding a std::function would
// show as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenConfig : public AdConfigFile, public ::testing::WithParamInterface<BrokenCase> {};

// One change per case means the message can blame only one field. A refused file must also leave
// the caller's AdConfig as it was, so a caller can keep the settings it already has.
TEST_P(BrokenConfig, FailsWithOneLineNamingTheFileAndTheFieldButNeverTheKey) {
  SCOPED_TRACE(GetParam().what);
  json config = ValidConfig();
  GetParam().breakIt(config);
  const std::string path = Write(config.dump());
  AdConfig out;
  // A marker that no configuration contains; it is still there at the end only if the loader did
  // not write to its output before refusing.
  out.appId = "untouched";
  std::string problem;
  EXPECT_FALSE(LoadAdConfig(path, out, problem));
  EXPECT_NE(problem.find(path), std::string::npos) << problem;
  // The quotes belong to the search: "placements" alone would not satisfy a case that expects
  // "placements.banner".
  EXPECT_NE(problem.find(std::string("\"") + GetParam().field + "\""), std::string::npos)
      << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos);
  // Half the key is enough to fail here, which also covers the case whose whole key is these 16
  // digits.
  EXPECT_EQ(problem.find("0123456789abcdef"), std::string::npos) << problem;
  EXPECT_EQ(out.appId, "untouched");
}

// Paths use dots for members and zero-based brackets for lists, so rewarded[1] is the second
// rotation id. Some cases fix which field takes the blame: the splash id repeats the fullscreen
// one and splash is named, and without defaultSources every placement but native is left with no
// source, so the missing list is named. Dropping usdRates matters only because the native source
// sells in CNY.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenConfig,
    ::testing::Values(BrokenCase{"app id of the wrong form",
                                 [](json& c) { c["appId"] = "A0123456789abc"; }, "appId"},
                      BrokenCase{"app key too short",
                                 [](json& c) { c["appKey"] = "0123456789abcdef"; }, "appKey"},
                      BrokenCase{"app key in upper case",
                                 [](json& c) { c["appKey"] = "0123456789ABCDEF0123456789ABCDEF"; },
                                 "appKey"},
                      BrokenCase{"no app key", [](json& c) { c.erase("appKey"); }, "appKey"},
                      BrokenCase{"placement id of the wrong form",
                                 [](json& c) { c["placements"]["banner"] = "b00000000005"; },
                                 "placements.banner"},
                      BrokenCase{"a rotation id of the wrong form",
                                 [](json& c) { c["placements"]["rewarded"][1] = "c0000000000002"; },
                                 "placements.rewarded[1]"},
                      BrokenCase{"two formats share an id",
                                 [](json& c) { c["placements"]["splash"] = "b0000000000003"; },
                                 "placements.splash"},
                      BrokenCase{"a fill rate above 1",
                                 [](json& c) { c["defaultSources"][1]["fillRate"] = 1.5; },
                                 "defaultSources[1].fillRate"},
                      BrokenCase{"an unknown precision",
                                 [](json& c) { c["defaultSources"][0]["precision"] = "guessed"; },
                                 "defaultSources[0].precision"},
                      BrokenCase{"a placement without sources",
                                 [](json& c) { c.erase("defaultSources"); }, "defaultSources"},
                      BrokenCase{"a currency without its rate",
                                 [](json& c) { c.erase("usdRates"); }, "usdRates"},
                      BrokenCase{"a rate of zero",
                                 [](json& c) { c["usdRates"]["CNY"] = 0; }, "usdRates.CNY"},
                      BrokenCase{"a time-out of no time",
                                 [](json& c) { c["loadTimeoutSeconds"] = 0; },
                                 "loadTimeoutSeconds"},
                      BrokenCase{"test mode as text",
                                 [](json& c) { c["testMode"] = "yes"; }, "testMode"},
                      BrokenCase{"a cap on a placement that is not one",
                                 [](json& c) {
                                   // The id has the right form, but no placement uses it, so the
                                   // refusal comes from comparing it with the placements.
                                   c["frequencyCaps"]["b00000000000ff"] = {{"count", 1},
                                                                           {"seconds", 60}};
                                 },
                                 "frequencyCaps.b00000000000ff"},
                      BrokenCase{"a cap of half a show",
                                 [](json& c) {
                                   // 0.5 is a valid JSON number, so the count has to be checked
                                   // for being whole and not just numeric.
                                   c["frequencyCaps"]["b0000000000004"]["count"] = 0.5;
                                 },
                                 "frequencyCaps.b0000000000004.count"},
                      BrokenCase{"a cap without its window",
                                 [](json& c) {
                                   // A count means nothing without the time it applies to, so
                                   // there is no default window.
                                   c["frequencyCaps"]["b0000000000004"].erase("seconds");
                                 },
                                 "frequencyCaps.b0000000000004.seconds"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// These failures happen before any field can be looked at, so the message names only the file. The
// same string is passed to all three calls, and the exact comparison at the end shows that a new
// message replaces the old one.
TEST_F(AdConfigFile, AMissingFileTextThatIsNotJsonOrNestingWithoutEndIsOneLineNamingTheFile) {
  AdConfig out;
  std::string problem;
  const std::string missing = (dir_ / "none.json").string();
  EXPECT_FALSE(LoadAdConfig(missing, out, problem));
  EXPECT_NE(problem.find(missing), std::string::npos) << problem;
  // The text breaks off just after the key, where a parser's own error could quote what it last
  // read; the key must not come through that way.
  const std::string garbled =
      Write("{\"appId\": \"a0123456789abc\", \"appKey\": \"" + std::string(kKey) + "\", ");
  EXPECT_FALSE(LoadAdConfig(garbled, out, problem));
  EXPECT_NE(problem.find(garbled), std::string::npos) << problem;
  EXPECT_NE(problem.find("not JSON"), std::string::npos) << problem;
  EXPECT_EQ(problem.find(kKey), std::string::npos) << problem;
  // The brackets are balanced, so this is well-formed JSON and only the depth limit can refuse it:
  // 100000 levels against the 64 allowed.
  const std::string deep =
      Write("{\"sources\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
            "deep.json");
  EXPECT_FALSE(LoadAdConfig(deep, out, problem));
  EXPECT_EQ(problem, "ad configuration " + deep + ": nested deeper than 64 levels");
}

TEST_F(AdConfigFile, TheShippedConfigurationSitsBesideTheExecutablesAndReads) {
  // Located from the directory of the executables, not the working directory, so the test can be
  // started from anywhere.
  const fs::path shipped = fs::path(HB_BIN_DIR) / ".." / "share" / "hoverbirds" / "ads.json";
  AdConfig config;
  std::string problem;
  ASSERT_TRUE(LoadAdConfig(shipped.string(), config, problem)) << problem;
  EXPECT_TRUE(IsAppKey(config.appKey));
  EXPECT_FALSE(config.placements.rewarded.empty());
}

// Sets an environment variable for the length of a scope and then puts the old state back, also
// when a failed ASSERT leaves the test early. The environment belongs to the whole process, so a
// value left behind would reach the tests that run after this one.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv runs, because setenv may invalidate the pointer from
    // getenv. had_ tells a variable that was unset from one that was set to nothing.
    if (const char* old = std::getenv(name)) saved_ = old, had_ = true;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() { had_ ? setenv(name_, saved_.c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name has to outlive the object, as a string literal does.
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

// The variable points into the test's directory, where no user file exists yet, so the first
// lookup falls through to the shipped path. Writing the user file changes the answer of the same
// call.
TEST_F(AdConfigFile, TheOptionBeatsTheUsersFileWhichBeatsTheShippedOne) {
  ScopedVariable xdg("XDG_CONFIG_HOME", (dir_ / "xdg").string());
  std::string refused;
  const std::string shipped = FindAdConfigPath("", refused);
  EXPECT_EQ(fs::path(shipped).filename(), "ads.json");
  EXPECT_EQ(fs::path(shipped).parent_path().filename(), "hoverbirds");
  EXPECT_EQ(fs::path(shipped).parent_path().parent_path().filename(), "share");

  // An empty object would not load as a configuration; the lookup goes by the file being there,
  // not by what it holds.
  const std::string user = Write("{}", "xdg/hoverbirds/ads.json");
  EXPECT_EQ(FindAdConfigPath("", refused), user);
  // The option is returned as given, though the test creates no such file, and even that leaves
  // refused empty.
  EXPECT_EQ(FindAdConfigPath("/elsewhere/ads.json", refused), "/elsewhere/ads.json");
  EXPECT_EQ(refused, "");
}

}  // namespace
