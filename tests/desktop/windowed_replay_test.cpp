// A game recorded in a real window under Xvfb keeps its frames in whole periods, so its
// recording stays a few runs of steps long, and plays back in the window to the same points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "desktop/game_process.h"
#include "desktop/xvfb_suite.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class WindowedReplay : public XvfbSuite {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    dir = fs::path(HB_TEST_WORK_DIR) / "desktop" / name.substr(0, name.find('/')) / GetParam();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  GameRun Play(const std::string& script, std::vector<std::string> args) {
    std::ofstream(dir / "script.txt") << script;
    for (const char* option : {"--script", "--prefs", "--dump"}) args.push_back(option);
    args.insert(args.end() - 2, (dir / "script.txt").string());
    args.insert(args.end() - 1, (dir / "prefs.json").string());
    args.push_back((dir / "dump.json").string());
    return RunGameProcess(args,
                          {{"DISPLAY", xvfb->display()},
                           {"SDL_AUDIODRIVER", "dummy"},
                           {"HOVERBIRDS_RENDERER", GetParam()}},
                          60);
  }
  json Dump() const { return json::parse(std::ifstream(dir / "dump.json")); }

  fs::path dir;
};

TEST_P(WindowedReplay, AWindowedGameRecordsFewStepRunsAndPlaysBackToTheSamePoints) {
  std::ofstream(dir / "prefs.json") << R"({"model": 2})";
  const std::string record = (dir / "game.rec").string();
  GameRun played = Play("0.3 click PlayButton\n4 autopilot off\n7 quit\n",
                        {"--autopilot", "--seed", "3", "--record", record});
  ASSERT_EQ(played.code, 0) << played.err;
  json over = Dump();
  ASSERT_TRUE(over["playerScores"].size() == 2u) << over["playerScores"];

  std::stringstream text;
  text << std::ifstream(record).rdbuf();
  std::string fields[10];
  for (std::string& field : fields) text >> field;
  const auto runs = std::count(fields[8].begin(), fields[8].end(), ',') + 1;
  EXPECT_LT(runs, 60) << "steps of whole frames, late ones apart: " << fields[8].substr(0, 200);

  std::ofstream(dir / "prefs.json") << R"({"model": 1})";
  GameRun replayed = Play("8 quit\n", {"--seed", "11", "--replay", record});
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  json back = Dump();
  EXPECT_TRUE(back["replaying"]);
  EXPECT_EQ(back["playerScores"], over["playerScores"]);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowedReplay, ::testing::Values("software", "accelerated"));

}  // namespace
