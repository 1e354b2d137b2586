// The game played in a real window under Xvfb from a script: screenshots of the menu, a running
// game with three birds and the game-over panel, checked against the state dumps taken with
// them. The pictures stay in HB_TEST_WORK_DIR/desktop/<test>/<renderer>/.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "desktop/game_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"
#include "engine/render/sdl/art/art_catalogue.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr float kPixelsPerUnit = 96;  // the scene's view is 10 units tall on 960 pixels

const Rgb kInk{84, 56, 33};      // the labels on buttons and on the score board
const Rgb kBoard{250, 242, 196}; // the inside of the board picture

const json* Object(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"]) {
    if (o["path"] == path) return &o;
  }
  return nullptr;
}

bool HasChinese(const std::string& utf8) {
  for (unsigned char c : utf8) {
    if (c >= 0xE4 && c <= 0xE9) return true;  // lead bytes of the common CJK block
  }
  return false;
}

class WindowedGame : public XvfbSuite {
 protected:
  void SetUp() override { dir = FreshTestDir(); }
  GameRun Play(const std::string& script, std::map<std::string, std::string> env = {}) {
    std::ofstream(dir / "script.txt") << script;
    env.emplace("DISPLAY", xvfb->display());
    env.emplace("SDL_AUDIODRIVER", "dummy");
    env.emplace("HOVERBIRDS_RENDERER", GetParam());
    env.merge(SanitizerSettings(GetParam()));
    return RunGameProcess({"--script", (dir / "script.txt").string(), "--prefs", (dir / "prefs.json").string(),
                           "--log", (dir / "game.log").string(), "--seed", "7"},
                          env, 60);
  }

  fs::path dir;
};

// A picture of three birds: each bird's colour around where the dump puts it.
void ExpectBirdsWhereTheDumpSaysTheyAre(const Shot& shot, const json& dump) {
  const json* camera = Object(dump, "Main Camera");
  ASSERT_TRUE(camera);
  float cx = (*camera)["position"][0], cy = (*camera)["position"][1];
  for (int i = 0; i < 4; ++i) {
    const json* bird = Object(dump, "Bird" + std::to_string(i) + "/bird");
    ASSERT_TRUE(bird) << i;
    if (i == 3) {
      EXPECT_FALSE((*bird)["active"].get<bool>()) << "only three birds are in play";
      continue;
    }
    ASSERT_TRUE((*bird)["active"].get<bool>()) << i;
    float x = shot.width / 2.0f + ((*bird)["position"][0].get<float>() - cx) * kPixelsPerUnit;
    float y = shot.height / 2.0f - ((*bird)["position"][1].get<float>() - cy) * kPixelsPerUnit;
    engine::art::Rgba c = engine::art::BirdColour(i);
    // The shot is of the frame after the dump's: a bird moves a few pixels in between.
    int near = shot.Count({c.r, c.g, c.b}, 30, static_cast<int>(x) - 24, static_cast<int>(y) - 24,
                          static_cast<int>(x) + 24, static_cast<int>(y) + 24);
    EXPECT_GT(near, 80) << "bird " << i << " at " << x << ", " << y;
  }
}

// The board of the game-over panel carries its labels: ink on the board's cream.
void ExpectLabelsOnTheBoard(const Shot& shot) {
  int x0 = shot.width, y0 = shot.height, x1 = 0, y1 = 0, cream = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (Distance(shot.at(x, y), kBoard) > 6) continue;
      ++cream;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  ASSERT_GT(cream, 20000) << "no board on the game-over panel";
  EXPECT_GT(shot.Count(kInk, 60, x0 + 20, y0 + 20, x1 - 20, y1 - 20), 300) << "the board's labels are blank";
}

}  // namespace

TEST_P(WindowedGame, MenuThreeBirdsInFlightAndGameOver) {
  std::string d = dir.string();
  GameRun run = Play("0.6 shot " + d + "/menu.png\n"
                     "0.8 click Players3\n"
                     "1.0 click PlayButton\n"
                     "1.8 autopilot on\n"
                     "3.0 shot " + d + "/running.png\n"
                     "3.0 dump " + d + "/running.json\n"
                     "3.1 autopilot off\n"
                     "8.0 shot " + d + "/over.png\n"
                     "8.0 dump " + d + "/over.json\n"
                     "8.1 quit\n");
  ASSERT_EQ(run.code, 0) << run.err;

  Shot menu(dir / "menu.png");
  ASSERT_EQ(menu.width, 540);
  ASSERT_EQ(menu.height, 960);
  EXPECT_GT(menu.Count({78, 192, 205}, 12, 0, 0, 540, 40), 540 * 30) << "the sky at the top";
  EXPECT_GT(menu.Count({246, 142, 42}, 20, 0, 0, 540, 960), 20000) << "the menu's buttons";
  EXPECT_GT(menu.Count(kInk, 60, 0, 0, 540, 960), 300) << "the buttons' labels are blank";

  Shot running(dir / "running.png");
  json runningDump = ReadJson(dir / "running.json");
  ASSERT_EQ(running.width, 540);
  ExpectBirdsWhereTheDumpSaysTheyAre(running, runningDump);

  Shot over(dir / "over.png");
  json overDump = ReadJson(dir / "over.json");
  ASSERT_EQ(over.width, 540);
  const json* panel = Object(overDump, "Canvas/overPanel");
  ASSERT_TRUE(panel);
  EXPECT_TRUE((*panel)["active"].get<bool>());
  int chinese = 0;
  for (const json& o : overDump["objects"]) {
    std::string path = o["path"];
    if (path.rfind("Canvas/overPanel/", 0) == 0 && o["active"] == true && o.contains("text")) {
      chinese += HasChinese(o["text"].get<std::string>());
    }
  }
  EXPECT_GT(chinese, 0) << "a Chinese label on the game-over panel";
  ExpectLabelsOnTheBoard(over);
}

// The ready screen of N players: a divider between strips and, at the bottom of each strip,
// the picture of its bird; the score keeps a dark outline over the sky.
void ExpectStripsOfThePlayers(const Shot& shot, int players) {
  const int strip = shot.width / players;
  const Rgb divider{175, 227, 233};  // the divider's white over the sky
  for (int i = 0; i < players; ++i) {
    engine::art::Rgba c = engine::art::BirdColour(i);
    int x0 = i * strip, near = shot.Count({c.r, c.g, c.b}, 30, x0, 730, x0 + strip, 830);
    EXPECT_GT(near, 200) << players << " players: bird " << i << " at the bottom of its strip";
    if (i > 0) {
      EXPECT_GT(shot.Count(divider, 30, x0 - 2, 150, x0 + 2, 350), 150)
          << players << " players: divider " << i;
    }
  }
  EXPECT_GT(shot.Count({55, 55, 43}, 40, 200, 90, 340, 200), 100) << "the score's outline";
}

TEST_P(WindowedGame, ReadyScreensShowEveryPlayersStripAndTheMenuTheChoice) {
  const std::string d = dir.string();
  for (int players : {1, 2, 4}) {
    const std::string n = std::to_string(players);
    // Clicks well apart: the first frames of a window may come late.
    std::string script = "0.6 click Players3\n0.8 shot " + d + "/menu3.png\n";
    script += "1.0 click Players" + n + "\n1.3 click PlayButton\n2.0 shot " + d + "/ready" + n +
              ".png\n2.1 quit\n";
    GameRun run = Play(script);
    ASSERT_EQ(run.code, 0) << run.err;
    Shot ready(dir / ("ready" + n + ".png"));
    ASSERT_EQ(ready.width, 540) << players;
    ExpectStripsOfThePlayers(ready, players);
  }
  // A white frame around the chosen count: the 96 x 64 count buttons at x 105, 215 ... and y 630.
  Shot menu(dir / "menu3.png");
  ASSERT_EQ(menu.width, 540);
  for (int count = 1; count <= 4; ++count) {
    const int x = 270 - 165 + 110 * (count - 1);
    const int marked = menu.Count({255, 255, 255}, 6, x - 54, 592, x + 54, 668);
    if (count == 3) {
      EXPECT_GT(marked, 400) << "the chosen count";
    } else {
      EXPECT_EQ(marked, 0) << count << "P is not chosen";
    }
  }
}

// Two controllers connected: the 1P and 2P buttons each carry the picture of their bird, at
// their top right corner (the buttons at x 105 and 215, y 630; the pictures 38 right, 30 up).
// The first is connected before the window has looked for controllers, and is kept.
TEST_P(WindowedGame, MenuLightsTheButtonOfEachConnectedController) {
  const std::string d = dir.string();
  GameRun run =
      Play("0 pad 0 connect\n0.2 pad 1 connect\n0.6 shot " + d + "/pads.png\n0.7 quit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  Shot menu(dir / "pads.png");
  ASSERT_EQ(menu.width, 540);
  for (int slot = 0; slot < 4; ++slot) {
    engine::art::Rgba c = engine::art::BirdColour(slot);
    const int x = 105 + 110 * slot + 38, y = 600;
    const int lit = menu.Count({c.r, c.g, c.b}, 30, x - 17, y - 12, x + 17, y + 12);
    if (slot < 2) {
      EXPECT_GT(lit, 60) << "slot " << slot;
    } else if (slot == 2) {  // green would meet the hills; blue meets nothing else there
      EXPECT_EQ(lit, 0) << "slot " << slot;
    }
  }
  std::ifstream log(dir / "game.log");
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("connected: slot 0, Bird0"), std::string::npos) << text;
  EXPECT_NE(text.find("connected: slot 1, Bird1"), std::string::npos) << text;
}

TEST_P(WindowedGame, WithoutASoundDeviceOneLogLineAndTheGamePlaysOn) {
  GameRun run = Play("0.3 click PlayButton\n0.6 tap 270 300\n1.0 quit\n", {{"SDL_AUDIODRIVER", "no-such-driver"}});
  ASSERT_EQ(run.code, 0) << run.err;
  std::ifstream log(dir / "game.log");
  std::vector<std::string> lines;  // the lines about sound (the ad layer writes its own too)
  for (std::string line; std::getline(log, line);) {
    EXPECT_NE(line.rfind("error:", 0), 0u) << line;
    if (line.find("sound") != std::string::npos || line.find("audio") != std::string::npos) {
      lines.push_back(line);
    }
  }
  ASSERT_EQ(lines.size(), 1u) << run.err;
  EXPECT_EQ(lines[0].rfind("no audio device (", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find("playing on without sound"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowedGame, ::testing::Values("software", "accelerated"));


TEST(WindowedGameStart, NoDisplayEndsWithAClearMessage) {
  struct Case {
    std::string display;
    std::string says;
  } cases[] = {
      {"", "no display for a window"},             // nothing set
      {":473", "no display server answers"},        // set, but no server there
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> env = SanitizerSettings("software");
    env.insert({{"DISPLAY", c.display}, {"WAYLAND_DISPLAY", ""}});
    GameRun run = RunGameProcess({"--prefs", "/nonexistent/never-written.json"}, env, 30);
    EXPECT_EQ(run.code, 2) << c.display;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("xvfb-run"), std::string::npos) << run.err;
  }
}
