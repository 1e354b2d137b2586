// Couch rivals and replays, end to end: each bird's points and the winner, the rematch, and the
// best game played back exactly from the store or from a recording file.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "scripted_run.h"

namespace main_scene_test {
namespace {

using Rivals = ScriptedRun;

// Three birds on the autopilot until it lets go at 20 s; they are all down by 30 s.
constexpr const char* kAutopilotGame = "1 click PlayButton\n20 autopilot off\n";

int Sum(const json& scores) {
  int sum = 0;
  for (const json& s : scores) sum += s.get<int>();
  return sum;
}

// The pillars and points on screen, where they are: the same game leaves the same field,
// whichever pieces of the pools it used.
std::vector<json> Field(const json& dump) {
  std::vector<json> field;
  for (const json& o : dump["objects"]) {
    const std::string path = o["path"];
    const bool piece = path.rfind("ZhuZiController/", 0) == 0 || path.rfind("PointController/", 0) == 0;
    if (piece && o["active"] && path.find('/', path.find('/') + 1) == path.rfind('/'))
      field.push_back({path.substr(0, path.find('/')), o["position"]});
  }
  std::sort(field.begin(), field.end());
  return field;
}

TEST_F(Rivals, EveryBirdCountsItsOwnPointsAndTheGameOverPanelNamesTheWinner) {
  WritePrefs(R"({"model": 3})");
  const std::string script =
      InFolder(std::string(kAutopilotGame) + "10 dump @running.json\n", {"running.json"});
  ASSERT_EQ(Run(script, {"--autopilot", "--seed", "7", "--seconds", "30"}), 0) << err;

  json running = Dump("running.json");
  ASSERT_EQ(running["playerScores"].size(), 3u);
  EXPECT_EQ(std::to_string(Sum(running["playerScores"])),
            Object(running, "Canvas/score/scoreText")["text"]);
  for (int i = 0; i < 3; ++i) {
    const json& label = Object(running, "Canvas/score/playerScore" + std::to_string(i));
    EXPECT_TRUE(label["active"]);
    EXPECT_EQ(label["text"], "P" + std::to_string(i + 1) + " " +
                                 std::to_string(running["playerScores"][i].get<int>()));
    // Each player's count sits at the top of that player's strip (180 pixels wide).
    const float middle = label["screenRect"][0].get<float>() + label["screenRect"][2].get<float>() / 2;
    EXPECT_NEAR(middle, 90 + 180 * i, 1) << i;
    EXPECT_LT(label["screenRect"][1].get<float>(), 60) << i;
  }
  EXPECT_FALSE(Object(running, "Canvas/score/playerScore3")["active"]);

  json over = Dump();
  ASSERT_TRUE(Object(over, "Canvas/overPanel")["active"]);
  const json& scores = over["playerScores"];
  EXPECT_EQ(std::to_string(Sum(scores)), Object(over, "Canvas/overPanel/nowScoreText")["text"]);
  int best = 0;
  for (int i = 1; i < 3; ++i) best = scores[i] > scores[best] ? i : best;
  const json& winner = Object(over, "Canvas/overPanel/WinnerText");
  EXPECT_TRUE(winner["active"]);
  EXPECT_EQ(winner["text"], "P" + std::to_string(best + 1) + " wins");
  EXPECT_FALSE(over["replaying"]);
}

TEST_F(Rivals, OnePlayerSeesNoWinnerAndTopScoresThatTieAreADraw) {
  // Nobody flaps after the first tap: both birds fall without a point, a draw at 0.
  WritePrefs(R"({"model": 2})");
  ASSERT_EQ(Run("0.5 click PlayButton\n1 tap 100 300\n", {"--seconds", "5"}), 0) << err;
  json rivals = Dump();
  EXPECT_EQ(rivals["playerScores"], json::array({0, 0}));
  EXPECT_EQ(Object(rivals, "Canvas/overPanel/WinnerText")["text"], "平局 Draw");

  WritePrefs(R"({"model": 1})");
  ASSERT_EQ(Run("0.5 click PlayButton\n1 tap 100 300\n", {"--seconds", "5"}), 0) << err;
  json alone = Dump();
  EXPECT_EQ(alone["playerScores"], json::array({0}));
  EXPECT_FALSE(Object(alone, "Canvas/overPanel/WinnerText")["active"]);
  EXPECT_FALSE(Object(alone, "Canvas/score/playerScore0")["active"]);
}

TEST_F(Rivals, AgainStartsANewGameOfTheSamePlayersOnTheReadyScreen) {
  WritePrefs(R"({"model": 2})");
  const std::string script = InFolder(
      "0.5 click PlayButton\n1 tap 100 300\n4.5 dump @over.json\n4.5 click AgainButton\n"
      "5.5 dump @ready.json\n",
      {"over.json", "ready.json"});
  ASSERT_EQ(Run(script, {"--seconds", "6"}), 0) << err;
  ASSERT_TRUE(Object(Dump("over.json"), "Canvas/overPanel")["active"]);
  json ready = Dump("ready.json");
  EXPECT_TRUE(Object(ready, "Canvas/tut")["active"]);
  EXPECT_TRUE(Object(ready, "Canvas/score")["active"]);
  EXPECT_FALSE(Object(ready, "Canvas/mainPanel")["active"]);
  EXPECT_FALSE(Object(ready, "Canvas/overPanel")["active"]);
  EXPECT_EQ(ready["playerScores"], json::array({0, 0}));
  EXPECT_EQ(Object(ready, "Canvas/score/scoreText")["text"], "0");
  for (const char* bird : {"Bird0", "Bird1"}) {
    EXPECT_TRUE(Object(ready, bird)["active"]) << bird;
    EXPECT_FALSE(Object(ready, bird)["simulated"]) << bird;
  }
  EXPECT_FALSE(Object(ready, "Bird2")["active"]);
  EXPECT_EQ(ready["ads"]["showing"], nullptr);
}

// The best game is kept in the store; a later run under another seed plays it back from the
// menu to the same points and the same field, and keeps nothing of it.
TEST_F(Rivals, TheBestGamePlaysBackExactlyUnderAnotherSeedAndChangesNothing) {
  WritePrefs(R"({"model": 3})");
  ASSERT_EQ(Run(kAutopilotGame, {"--autopilot", "--seed", "7", "--seconds", "30"}), 0) << err;
  json played = Dump();
  ASSERT_TRUE(Object(played, "Canvas/overPanel")["active"]);
  json stored = File("prefs.json");
  ASSERT_TRUE(stored["bestReplay"].is_string());
  ASSERT_EQ(std::to_string(stored["bestScore"].get<int>()),
            Object(played, "Canvas/overPanel/nowScoreText")["text"]);

  // A short game of one player in between changes neither the best nor its recording.
  WritePrefs(stored.dump());
  const std::string script = InFolder(
      "0.5 click Players1\n0.6 click PlayButton\n1 tap 100 300\n4.5 click RestartButton\n"
      "5.5 dump @menu.json\n6 click ReplayButton\n8 dump @replaying.json\n",
      {"menu.json", "replaying.json"});
  ASSERT_EQ(Run(script, {"--seed", "12345", "--seconds", "36"}), 0) << err;
  EXPECT_TRUE(Object(Dump("menu.json"), "Canvas/mainPanel/ReplayButton")["active"]);
  json replaying = Dump("replaying.json");
  EXPECT_TRUE(replaying["replaying"]);
  EXPECT_TRUE(Object(replaying, "Canvas/score/replayMark")["active"]);
  EXPECT_EQ(replaying["playerScores"].size(), 3u);

  json replayed = Dump();
  EXPECT_TRUE(Object(replayed, "Canvas/overPanel")["active"]);
  EXPECT_FALSE(Object(replayed, "Canvas/overPanel/ContinueButton")["active"]);
  EXPECT_EQ(replayed["playerScores"], played["playerScores"]);
  EXPECT_EQ(Object(replayed, "Canvas/overPanel/nowScoreText")["text"],
            Object(played, "Canvas/overPanel/nowScoreText")["text"]);
  EXPECT_EQ(Field(replayed), Field(played));
  ASSERT_FALSE(Field(played).empty());
  json after = File("prefs.json");
  after["model"] = stored["model"];  // the one-player choice of this run
  EXPECT_EQ(after, stored);
}

TEST_F(Rivals, ARecordingFilePlaysBackWithReplayAndABadOneIsRefused) {
  WritePrefs(R"({"model": 3})");
  ASSERT_EQ(Run(kAutopilotGame, {"--autopilot", "--seed", "7", "--seconds", "30", "--record",
                                 path("game.rec")}),
            0)
      << err;
  json played = Dump();
  WritePrefs(R"({"model": 1})");
  ASSERT_EQ(Run("", {"--seed", "99", "--seconds", "30", "--replay", path("game.rec")}), 0) << err;
  json replayed = Dump();
  EXPECT_TRUE(replayed["replaying"]);
  EXPECT_EQ(replayed["playerScores"], played["playerScores"]);
  EXPECT_EQ(Field(replayed), Field(played));
  EXPECT_FALSE(File("prefs.json").contains("bestScore"));

  std::ofstream(path("bad.rec")) << "hbr1 not a game\n";
  EXPECT_EQ(Run("", {"--seconds", "1", "--replay", path("bad.rec")}), 2);
  EXPECT_NE(err.find("--replay"), std::string::npos) << err;
  EXPECT_EQ(Run("", {"--seconds", "1", "--replay", dir_}), 2);
}

}  // namespace
}  // namespace main_scene_test
