// A game recorded in a real window under Xvfb keeps its frames in whole periods, so its
// recording repeats one step while the window keeps up, and plays back in the window to the
// same points.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "desktop/game_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class WindowedReplay : public XvfbSuite {
 protected:
  void SetUp() override { dir = FreshTestDir(); }
  GameRun Play(const std::string& script, std::vector<std::string> args) {
    std::ofstream(dir / "script.txt") << script;
    for (const char* option : {"--script", "--prefs", "--dump"}) args.push_back(option);
    args.insert(args.end() - 2, (dir / "script.txt").string());
    args.insert(args.end() - 1, (dir / "prefs.json").string());
    args.push_back((dir / "dump.json").string());
    std::map<std::string, std::string> env = {{"DISPLAY", xvfb->display()},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"HOVERBIRDS_RENDERER", GetParam()}};
    env.merge(SanitizerSettings(GetParam()));
    return RunGameProcess(args, env, 60);
  }
  json Dump() const { return json::parse(std::ifstream(dir / "dump.json")); }

  fs::path dir;
};

TEST_P(WindowedReplay, AWindowedGameStepsInWholeFramesAndPlaysBackToTheSamePoints) {
  std::ofstream(dir / "prefs.json") << R"({"model": 2})";
  const std::string record = (dir / "game.rec").string();
  GameRun played = Play("0.3 click PlayButton\n4 autopilot off\n7 quit\n",
                        {"--autopilot", "--seed", "3", "--record", record});
  ASSERT_EQ(played.code, 0) << played.err;
  json over = Dump();
  ASSERT_TRUE(over["playerScores"].size() == 2u) << over["playerScores"];

  // Each frame's game step is a whole number of 1/60 s periods: a steady window repeats one.
  std::stringstream text;
  text << std::ifstream(record).rdbuf();
  std::string fields[10];
  for (std::string& field : fields) text >> field;
  std::stringstream runs(fields[8]);
  for (std::string run; std::getline(runs, run, ',');) {
    const double step = std::bit_cast<double>(std::stoull(run.substr(0, 16), nullptr, 16));
    EXPECT_GE(step * 60, 0.999) << run;
    EXPECT_NEAR(step * 60, std::round(step * 60), 1e-9) << run;
  }

  std::ofstream(dir / "prefs.json") << R"({"model": 1})";
  GameRun replayed = Play("8 quit\n", {"--seed", "11", "--replay", record});
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  json back = Dump();
  EXPECT_TRUE(back["replaying"]);
  EXPECT_EQ(back["playerScores"], over["playerScores"]);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowedReplay, ::testing::Values("software", "accelerated"));

}  // namespace
