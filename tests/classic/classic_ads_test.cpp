/*
 * Plays rewarded videos through the classic level with a local ad SDK whose fill time and video
 * length are fixed, so the tests can predict when a player returns. A game over has the level's
 * facade load a video; once it is ready, the player script shows it, and how it closes decides
 * whether play continues. The main scene has an ad manager of its own that stays reachable through
 * its static instance across scene loads, so the later tests move between both scenes to see which
 * side gets a close. Log lines collected by a listener show the order of steps that leave no other
 * trace.
 */
#include <algorithm>
#include <vector>

#include "ads/mediation_ads.h"
#include "ads/sdk_manager.h"
#include "classic_fixture.h"
#include "engine/core/log.h"
#include "engine/platform/launch_config.h"
#include "engine/ui/text.h"
#include "game/game_mananger.h"

namespace classic_test {
namespace {

const std::string kRewarded = "b0000000000c1a";
const std::string kTyped = "b0000000000c1b";  // the rewarded id typed on the settings panel

// Ads on: one rewarded placement that always fills 0.3 s after it is asked; videos of 15 s.
class ClassicAds : public ClassicTest {
 protected:
  // ClassicTest::SetUp calls this before it builds the SDK, so the configuration is in place when
  // the first scene loads.
  std::optional<mediation::AdConfig> AdsConfig() const override {
    mediation::AdConfig config;
    config.appId = "a0000000000c1a";
    config.appKey = "0123456789abcdef0123456789abcdef";
    config.placements.rewarded = {kRewarded};
    config.placements.rewardedDefault = kRewarded;
    mediation::AdSource source;
    source.name = "TestNet";
    source.adUnitId = "test-1";
    source.ecpm = 10;
    // Equal limits leave no spread, so each fill takes the same 0.3 s.
    source.minLatency = source.maxLatency = 0.3;
    // Both ids get the same source, so a video fills whichever of them the game picks.
    config.sources[kRewarded] = config.sources[kTyped] = {source};
    return config;
  }
  void SetUp() override {
    ClassicTest::SetUp();
    listener = engine::Log::AddListener([this](const std::string& line) { lines.push_back(line); });
    engine::Prefs::SetString("DiyAdId", kTyped);  // the ad manager reads it at its start-up
    Load("Classic");
    StartLevel();
  }
  void TearDown() override {
    // The listener writes into this fixture's lines, so it is removed before the fixture goes.
    engine::Log::RemoveListener(listener);
    ClassicTest::TearDown();
  }
  SimpleSdkManager& facade() { return *SimpleSdkManager::Instance; }
  // Game over with an auto-loaded video ready to show.
  void GameOverWithAVideoReady() {
    engine::GameObject& obstacle = TriggerAtPlayer("Finish");
    // Lets the physics report the contact with the new trigger.
    Frames(2);
    ASSERT_TRUE(player().dead);
    // The player may come back at this place, and an obstacle left here would end the game again
    // at once.
    scene().Destroy(obstacle);
    // Up to 120 frames, about 2 s, for a video that needs 0.3 s. The assertion below catches one
    // that never gets ready.
    for (int i = 0; i < 120 && !facade().HasAutoRewardAdReady(); ++i) Frames(1);
    ASSERT_TRUE(facade().HasAutoRewardAdReady());
  }

  std::vector<std::string> lines;
  int listener = 0;
};

// Only a video watched to its reward brings the player back, one real second after its close.
// Every frame is watched: a player back in play may soon die again, and a continue must not hide.
TEST_F(ClassicAds, OnlyAVideoWatchedToItsRewardContinuesThePlayer) {
  struct Case {
    const char* name;
    mediation::ViewerMode viewer;
    bool playFails;
    bool continues;
  } cases[] = {{"watched", mediation::ViewerMode::Watch, false, true},
               {"closed early", mediation::ViewerMode::Skip, false, false},
               {"failed to play", mediation::ViewerMode::Watch, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load("Classic");
    StartLevel();
    sdk->SetViewerMode(c.viewer);
    // Clears the previous case's setting while the video loads; this case's own value is set only
    // once a video is ready, so that playing fails and not loading.
    sdk->SetPlayFail(false);
    GameManager::score = 4;
    // Without gravity the player stays where it is put.
    body().gravityScale = 0;
    const engine::Vector3 start = player().resetPosition;
    // Moved 1.5 units up, so that the later check against the start position proves a real move
    // back.
    Object("Player").transform().SetPosition(start + engine::Vector3{0, 1.5f, 0});
    GameOverWithAVideoReady();
    sdk->SetPlayFail(c.playFails);
    player().PlayAd();
    const double shownAt = engine::Time::realtimeSinceStartup();
    // Stays negative if the player does not return.
    double backAfter = -1;
    // 18 s of frames, longer than the 16 s that a watched video and the wait after it take.
    for (int frame = 0; frame < 18 * 60 && backAfter < 0; ++frame) {
      Frames(1);
      if (!player().dead) backAfter = engine::Time::realtimeSinceStartup() - shownAt;
    }
    if (!c.continues) {
      EXPECT_LT(backAfter, 0) << "back after " << backAfter << " s";
      EXPECT_EQ(engine::Time::timeScale(), 0);
      continue;
    }
    EXPECT_NEAR(backAfter, 15 + 1, 0.1) << "the 15 s video, then a second's wait";
    EXPECT_TRUE(player().pause->paused()) << "back, waiting for the player's tap";
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Object("Player").transform().position(), start);
    EXPECT_EQ(GameManager::score, 4);
  }
  sdk->SetPlayFail(false);
}

TEST_F(ClassicAds, AutoLoadSetsTheExtrasBeforeThePlacementAndNothingWhenAVideoIsReady) {
  facade().mediationAds->isDebug = true;
  lines.clear();
  GameOverWithAVideoReady();
  // Index of the first log line that contains the text, or -1 if there is none.
  auto at = [&](const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  };
  const int extras = at(" SetAutoLoadVideoExtra " + kTyped);
  ASSERT_GE(extras, 0);
  // A missing line gives -1 and fails here too, so this checks both presence and order.
  EXPECT_GT(at(" AddAutoLoadAdPlacementID " + kTyped), extras);
  lines.clear();
  facade().LoadAutoRewardAd();
  // With a video ready the call must not start a second load, and so logs no auto-load step.
  EXPECT_EQ(at("AutoLoad"), -1);
}

TEST_F(ClassicAds, AdErrorsAreLoggedLiterallyOnlyInDebugMode) {
  for (bool debug : {false, true}) {
    facade().isDebug = debug;
    lines.clear();
    // The {0} in the message must come out as it is; a logger that took the text for a format
    // string would replace it or fail.
    facade().OnAdError("3001", R"({"msg": "no fill {0}"})");
    EXPECT_EQ(lines, debug ? std::vector<std::string>{R"(error: (3001){"msg": "no fill {0}"})"}
                           : std::vector<std::string>{});
  }
}

// Both controllers subscribed to the auto-loading video: the main scene's by the store build's
// play button, the facade's at the level's game over while that video still loads.
TEST_F(ClassicAds, AfterTheLevelTheMainScenesContinueVideoReachesItsGameOnce) {
  Load("Main");
  MediationAds& mainAds = *SdkManager::Instance->mediationAds;
  GameMananger::instance->PlayBtnClick();
  Load("Classic");
  StartLevel();
  // The game over has to come while the main scene's request is still loading, or the two
  // controllers would not wait for the same video.
  ASSERT_FALSE(facade().HasAutoRewardAdReady());
  engine::GameObject& obstacle = TriggerAtPlayer("Finish");
  Frames(2);
  ASSERT_TRUE(player().dead);
  scene().Destroy(obstacle);
  for (int i = 0; i < 120 && !facade().HasAutoRewardAdReady(); ++i) Frames(1);
  Load("Main");
  // The game over had stopped the time.
  engine::Time::SetTimeScale(1);
  // Both controllers log their events now, so a close that reached the wrong one, or both, would
  // be counted below.
  mainAds.isDebug = facade().mediationAds->isDebug = true;
  lines.clear();
  ASSERT_TRUE(SdkManager::Instance->HasAutoRewardAdReady());
  GameMananger::instance->PlayAutoVideoAd();
  Seconds(17);  // the video and its close
  const auto closes = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find(" onAdVideoClosedEvent ") != std::string::npos;
  });
  EXPECT_EQ(closes, 1) << "one close reported, so one continue and one next load";
  EXPECT_EQ(mainAds.adStatusText->text, "已完成奖励");
}

TEST_F(ClassicAds, FacadeIsMadeOnceAndAClosedVideoOutsideTheLevelGoesToTheMainScene) {
  ASSERT_NE(SdkManager::Instance, nullptr) << "an ad manager also when the game starts here";
  EXPECT_EQ(facade().mediationAds->mPlacementId_rewardvideo, kTyped)
      << "the ad manager had made its choice when the facade's controller started";
  Load("Main");
  EXPECT_EQ(facade().player, nullptr) << "the level's player has gone";
  // No level is loaded, so the callback has to manage without a player.
  SdkManager::Instance->OnAdsCloseCallBack(true);  // to the main scene's controller
  Frames(2);
  Load("Classic");
  int facades = 0;
  // The facade outlives scene loads, so loading the level a second time could leave two of them.
  for (engine::GameObject* o : scene().objects()) facades += o->name == "SimpleSdkManager";
  EXPECT_EQ(facades, 1);
  // The surviving facade must point to the new level's player, not the one that went with the old
  // scene.
  EXPECT_EQ(facade().player, &player());
}

}  // namespace
}  // namespace classic_test
