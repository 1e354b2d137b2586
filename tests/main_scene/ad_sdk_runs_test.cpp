// Scripted runs of what the mediation SDK offers the game: the consent panel, test mode, load
// time-outs, frequency caps, impression revenue and loads that wait for Init, read through the
// dump, the preferences and the log.
#include <filesystem>
#include <string>

#include "ad_run.h"
#include "scripted_run.h"

namespace main_scene_test {
namespace {

using nlohmann::json;

constexpr const char* kRewarded = "b00000000000a1";
constexpr const char* kBanner = "b00000000000c1";

// The dump's entry of PLACEMENT; null when the SDK has not used it.
json PlacementIn(const json& dump, const std::string& placement) {
  // The dump is a const json, so its "ads" and "placements" keys must be there: operator[] adds no
  // missing key to a const value.
  for (const json& p : dump["ads"]["placements"]) {
    if (p["placement"] == placement) return p;
  }
  // Null compares unequal to both true and false, so a placement the SDK never used cannot pass
  // for one that is merely not cached.
  return nullptr;
}

// Goes through two starts of each program on one preferences file: the first begins without an
// answer and grants, the second must read the grant back before it declines.
TEST_F(AdRun, ConsentIsUnknownAtFirstThenTheAnswerGivenOnThePanelIsKeptAcrossStarts) {
  for (const char* program : {"hoverbirds", "hoverbirds-settings"}) {
    SCOPED_TRACE(program);
    // Each program has to begin with no stored answer; the settings program would otherwise start
    // with the "denied" left by the run before it.
    std::filesystem::remove(path("prefs.json"));
    ASSERT_EQ(Run(program,
                  "0.5 dump PATH/first.json\n1 click PrivacyButton\n1.5 dump PATH/open.json\n"
                  "2 click ConsentAccept\n",
                  {"--seconds", "3"}),
              0);
    const json first = File("first.json");
    EXPECT_EQ(first["ads"]["consent"], "unknown");
    EXPECT_EQ(first["ads"]["personalised"], false);
    EXPECT_TRUE(Object(first, "Canvas/mainPanel/PrivacyButton")["active"]);
    EXPECT_TRUE(Object(File("open.json"), "Canvas/consentPanel")["active"]);
    // dump.json holds the state at the end of the run, here a second after the click on
    // ConsentAccept.
    const json last = File("dump.json");
    EXPECT_EQ(last["ads"]["consent"], "granted");
    EXPECT_EQ(last["ads"]["personalised"], true);
    EXPECT_FALSE(Object(last, "Canvas/consentPanel")["active"]);
    EXPECT_EQ(File("prefs.json")["AdConsent"], "granted");

    // The preferences are left in place this time. The dump at 0.5 s comes before any click, so a
    // "granted" in it can only be the stored answer.
    ASSERT_EQ(Run(program, "0.5 dump PATH/again.json\n1 click PrivacyButton\n2 click ConsentDecline\n",
                  {"--seconds", "3"}),
              0);
    EXPECT_EQ(File("again.json")["ads"]["consent"], "granted");
    EXPECT_EQ(File("dump.json")["ads"]["consent"], "denied");
    EXPECT_EQ(File("dump.json")["ads"]["personalised"], false);
    EXPECT_EQ(File("prefs.json")["AdConsent"], "denied");
  }
}

TEST_F(AdRun, NoRequestIsPersonalisedBeforeTheConsentIsGranted) {
  // Settings build in debug mode: a video at 2 s, and the next load after the 9 s delay.
  ASSERT_EQ(Settings("1 click setButton\n2 click PlayAdButton\n5 click CloseButton\n"
                     "6 click PrivacyButton\n7 click ConsentAccept\n",
                     {"--seconds", "16", "--debug"}),
            0);
  // The log is cut in two at the line of the grant, so that requests made before it and after it
  // can be judged apart.
  const std::string log = Log();
  const std::size_t accepted = log.find("ad consent: granted");
  ASSERT_NE(accepted, std::string::npos) << log;
  const std::string before = log.substr(0, accepted), after = log.substr(accepted);
  EXPECT_NE(before.find("ad sources asked (consent unknown, not personalised)"), std::string::npos)
      << log;
  // The leading comma and space matter: "not personalised)" ends in the same word, but has "not"
  // between the comma and it, so it does not match here.
  EXPECT_EQ(before.find(", personalised)"), std::string::npos) << log;
  // The run is long enough for this request: the close at 5 s plus the delay of 9 s puts the next
  // load at 14 s, after the consent at 7 s and before the end at 16 s.
  EXPECT_NE(after.find("ad sources asked (consent granted, personalised)"), std::string::npos)
      << log;
}

TEST_F(AdRun, TheLoadsWaitForInitAndStartFromItsCallback) {
  ASSERT_EQ(Settings("", {"--seconds", "2", "--debug"}), 0);
  const std::string log = Log();
  const std::size_t initialised = log.find("initialised app a0123456789abc");
  ASSERT_NE(initialised, std::string::npos) << log;
  // Positions in the log stand for order in time: the line about Init has to come before the first
  // request to the ad sources.
  EXPECT_LT(initialised, log.find("ad sources asked")) << log;
  EXPECT_EQ(log.find("not_initialised"), std::string::npos) << log;
  // The load that waited must also finish, within the two seconds of the run.
  EXPECT_EQ(PlacementIn(File("dump.json"), kRewarded)["cached"], true);
}

// Covers a video in the settings program and a banner in the store program, both under the same
// patched configuration.
TEST_F(AdRun, InTestModeEveryShownAdIsMarkedAndEarnsNothing) {
  PatchAdConfig({{"testMode", true}});
  ASSERT_EQ(Settings("1 click setButton\n2 click PlayAdButton\n2.5 dump PATH/video.json\n",
                     {"--seconds", "3"}),
            0);
  const json video = File("video.json");
  EXPECT_EQ(video["ads"]["showing"]["test"], true) << video["ads"].dump();
  ASSERT_EQ(Store("1.5 dump PATH/menu.json\n", {"--seconds", "2"}), 0);
  const json menu = File("menu.json")["ads"];
  ASSERT_EQ(menu["shown"]["banners"].size(), 1u) << menu.dump();
  EXPECT_EQ(menu["shown"]["banners"][0]["test"], true);
  // Impressions are still counted in test mode; it is the money that stays at zero.
  EXPECT_GE(menu["revenue"]["impressions"], 1);
  EXPECT_EQ(menu["revenue"]["usd"], 0.0);
}

TEST_F(AdRun, ImpressionsEarnTheirEcpmOverAThousandAndReachTheGame) {
  ASSERT_EQ(Store("1.5 dump PATH/menu.json\n", {"--seconds", "2", "--debug"}), 0);
  const json menu = File("menu.json")["ads"];
  ASSERT_EQ(menu["shown"]["banners"].size(), 1u) << menu.dump();
  // Outside test mode the key is left out of the entry, not set to false.
  EXPECT_FALSE(menu["shown"]["banners"][0].contains("test"));
  // One impression at an eCPM of 10 earns 10 / 1000 = 0.01 USD. The whole object is compared, so a
  // further key in it would fail the test too.
  EXPECT_EQ(menu["revenue"], (json{{"impressions", 1}, {"usd", 0.01}}));
  EXPECT_NE(Log().find("ad revenue: Banner b00000000000c1 0.010000 USD (1 impressions"),
            std::string::npos)
      << Log();
}

TEST_F(AdRun, ALoadWhoseSourcesAnswerTooLateFailsWithTimeout) {
  // The time-out of 1 s ends well before the only source answers at 3 s. The dump at 2 s falls
  // between the two, and the run goes on to 5 s so that the late answer arrives while the game
  // still runs.
  PatchAdConfig({{"loadTimeoutSeconds", 1},
                 {"defaultSources", {{{"name", "SlowAds"}, {"adUnitId", "slow-1"}, {"ecpm", 10},
                                      {"latency", {3, 3}}}}}});
  ASSERT_EQ(Settings("2 dump PATH/failed.json\n", {"--seconds", "5"}), 0);
  const json failed = PlacementIn(File("failed.json"), kRewarded);
  EXPECT_EQ(failed["lastError"], "timeout") << failed.dump();
  EXPECT_EQ(failed["loading"], false);
  // The answer at 3 s came too late: nothing is cached.
  EXPECT_EQ(PlacementIn(File("dump.json"), kRewarded)["cached"], false);
}

// The first run uses up the one show allowed and tries a second; the next run shows nothing and
// must still find the placement capped.
TEST_F(AdRun, ACappedPlacementShowsNoVideoEvenAfterARestart) {
  PatchAdConfig({{"frequencyCaps", {{kRewarded, {{"count", 1}, {"seconds", 3600}}}}}});
  // Debug mode: the next load 9 s after the close; the second play is refused.
  ASSERT_EQ(Settings("1 click setButton\n2 click PlayAdButton\n14.5 click PlayAdButton\n"
                     "14.7 dump PATH/refused.json\n",
                     {"--seconds", "15", "--debug"}),
            0);
  const json refused = File("refused.json");
  EXPECT_TRUE(refused["ads"]["showing"].is_null());
  const json slot = PlacementIn(refused, kRewarded);
  EXPECT_EQ(slot["capped"], true);
  EXPECT_EQ(slot["lastError"], "capped");
  EXPECT_EQ(slot["shows"], 1);
  // A second video was loaded and ready, so the refusal comes from the cap and not from a lack of
  // ads.
  EXPECT_EQ(slot["cached"], true);
  EXPECT_NE(Text("refused.json", "SdkManager/information").find("(capped)"), std::string::npos);

  // The next start, the same day and hour: the video loads when the saved delay has passed.
  ASSERT_EQ(Settings("", {"--seconds", "15", "--debug"}), 0);
  // This run plays no video, so the cap can only come from the show that the first run saved.
  EXPECT_EQ(PlacementIn(File("dump.json"), kRewarded)["capped"], true);
}

}  // namespace
}  // namespace main_scene_test
