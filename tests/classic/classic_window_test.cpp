// The classic scene set in a real window under Xvfb: screenshots of the menu with its score
// screen, the level in play and its game-over panel, checked against the dumps taken with them.
// The pictures stay in HB_TEST_WORK_DIR/classic/<test>/<renderer>/.
#include <filesystem>
#include <fstream>

#include "desktop/game_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"
#include "main_scene/scripted_run.h"

namespace fs = std::filesystem;
using main_scene_test::Object;
using nlohmann::json;

namespace {

constexpr float kLevelPixelsPerUnit = 80;  // the level's view is 12 units tall on 960 pixels
const Rgb kMenuButton{90, 200, 120};
const Rgb kBoard{90, 84, 140};
const Rgb kPlayer{143, 90, 215};
const Rgb kPanelButton{246, 142, 42};
const Rgb kColumn{120, 130, 155};

// Taps in the sky from FROM until UNTIL, about as often as keeps the player at its height.
std::string KeptAloft(double from, double until) {
  std::string taps;
  // UNTIL itself is left out: from 1.3 until 5 the taps fall at 1.3, 1.92, 2.54, 3.16, 3.78 and
  // 4.4. Each line ends with a newline, so the next command can be appended directly.
  for (double t = from; t < until; t += 0.62) taps += std::to_string(t) + " tap 400 300\n";
  return taps;
}

class ClassicWindow : public XvfbSuite {
 protected:
  // The folder is emptied first, so that a picture or dump left by an earlier run cannot stand in
  // for one this run failed to write. Each renderer has its own folder, and the two runs keep
  // their results apart.
  void SetUp() override {
    dir = fs::path(HB_TEST_WORK_DIR) / "classic" / "window" / GetParam();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  GameRun Play(const std::string& script) {
    // The unnamed streams close at the end of their statements, so both files are complete on disk
    // before the game process opens them.
    std::ofstream(dir / "script.txt") << script;
    std::ofstream(dir / "prefs.json") << R"({"Score": 5})";
    std::map<std::string, std::string> env = SanitizerSettings(GetParam());
    // Inserting into a map leaves existing keys alone, so a value already set by SanitizerSettings
    // would win over the one given here.
    env.insert({{"DISPLAY", xvfb->display()},
                {"SDL_AUDIODRIVER", "dummy"},
                {"HOVERBIRDS_RENDERER", GetParam()}});
    return RunGameProcess(
        {"--scene", "MainMenu", "--script", (dir / "script.txt").string(), "--prefs",
         (dir / "prefs.json").string(), "--log", (dir / "game.log").string(), "--seed", "7"},
        env, 60);
  }
  std::string At(const char* name) const { return (dir / name).string(); }

  fs::path dir;
};

TEST_P(ClassicWindow, MenuWithItsScoreScreenTheLevelInPlayAndItsGameOverPanel) {
  // Each shot has a dump at the same moment, so the picture can be checked against the state it
  // shows. After the last tap at 4.4 the player is left to fall, which gives the game-over panel
  // time to appear by 7.5.
  GameRun run = Play("0.6 shot " + At("menu.png") + "\n0.6 dump " + At("menu.json") +
                     "\n1.0 click ClassicButton\n" + KeptAloft(1.3, 5) + "5.0 shot " +
                     At("level.png") + "\n5.0 dump " + At("level.json") + "\n7.5 shot " +
                     At("over.png") + "\n7.5 dump " + At("over.json") + "\n7.6 quit\n");
  ASSERT_EQ(run.code, 0) << run.err;

  Shot menu(dir / "menu.png");
  ASSERT_EQ(menu.width, 540);
  ASSERT_EQ(menu.height, 960);
  // The counts split the screen at y 480: the buttons are sought in the lower half, the board in
  // the upper one.
  EXPECT_GT(menu.Count(kMenuButton, 60, 0, 480, 540, 960), 15000) << "the level buttons";
  EXPECT_GT(menu.Count(kBoard, 20, 0, 0, 540, 480), 30000) << "the score board";
  EXPECT_GT(menu.Count({255, 255, 255}, 40, 90, 200, 450, 400), 300) << "the score texts";
  EXPECT_EQ(Object(ReadJson(dir / "menu.json"), "ScoreScreen/bestScoreLabel")["text"],
            "HighScore: 5");

  Shot level(dir / "level.png");
  json levelDump = ReadJson(dir / "level.json");
  ASSERT_EQ(levelDump["scene"], "Classic");
  const json& player = Object(levelDump, "Player");
  // World position (0, 0) lies at the screen's centre, pixel (270, 480), and y is subtracted
  // because pixel rows grow downwards. A player at (-1, 0.5) is thus looked for around pixel (190,
  // 440), in a square one world unit wide.
  const int x = static_cast<int>(270 + player["position"][0].get<float>() * kLevelPixelsPerUnit);
  const int y = static_cast<int>(480 - player["position"][1].get<float>() * kLevelPixelsPerUnit);
  EXPECT_GT(level.Count(kPlayer, 60, x - 40, y - 40, x + 40, y + 40), 300)
      << "the player where the dump puts it";
  EXPECT_GT(level.Count(kColumn, 40, 0, 0, 540, 960), 5000) << "an obstacle set coming in";

  Shot over(dir / "over.png");
  json overDump = ReadJson(dir / "over.json");
  EXPECT_TRUE(Object(overDump, "Canvas/gameover")["active"]);
  EXPECT_EQ(overDump["timeScale"], 0);
  EXPECT_GT(over.Count(kPanelButton, 30, 0, 0, 540, 960), 20000) << "the panel's three buttons";
}

INSTANTIATE_TEST_SUITE_P(Renderers, ClassicWindow, ::testing::Values("software", "accelerated"));

}  // namespace
