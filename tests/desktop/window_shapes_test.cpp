// The game's window under a wide Xvfb screen: it starts in fullscreen, a script resizes it,
// F11 and Alt+Enter toggle fullscreen; the view, the tap strips and their guides follow, and
// nothing is drawn in the bars. The pictures stay in HB_TEST_WORK_DIR/desktop/<test>/<renderer>/.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "desktop/game_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_server.h"
#include "engine/core/time.h"
#include "engine/input/sdl/sdl_input.h"
#include "engine/render/sdl/art/art_catalogue.h"
#include "engine/render/sdl/sdl_window.h"
#include "main_scene/scripted_run.h"

namespace fs = std::filesystem;
using main_scene_test::Object;
using nlohmann::json;

namespace {

constexpr int kDisplayWidth = 1600, kDisplayHeight = 900;

struct Box {
  float x, y, width, height;
};

Box BoxOf(const json& rect) { return {rect[0], rect[1], rect[2], rect[3]}; }

// A screen wider than the game's 9:16, so that the view has bars beside it.
template <class Base>
class WideDisplayOf : public Base {
 protected:
  static void SetUpTestSuite() {
    xvfb = new XvfbServer;
    std::string problem;
    ASSERT_TRUE(xvfb->Start(kDisplayWidth, kDisplayHeight, problem)) << problem;
  }
  static void TearDownTestSuite() {
    delete xvfb;  // stops the server by its process id
    xvfb = nullptr;
  }

  static inline XvfbServer* xvfb = nullptr;
};

using WideDisplay = WideDisplayOf<::testing::Test>;

class WindowShapes : public WideDisplayOf<::testing::TestWithParam<const char*>> {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();
    dir = fs::path(HB_TEST_WORK_DIR) / "desktop" / name.substr(0, name.find('/')) / GetParam();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  GameRun Play(const std::string& script, const std::vector<std::string>& extra) {
    std::ofstream(dir / "script.txt") << script;
    std::map<std::string, std::string> env = SanitizerSettings(GetParam());
    env.insert({{"DISPLAY", xvfb->display()},
                {"SDL_AUDIODRIVER", "dummy"},
                {"HOVERBIRDS_RENDERER", GetParam()}});
    std::vector<std::string> args = {"--script", (dir / "script.txt").string(),
                                     "--prefs",  (dir / "prefs.json").string(),
                                     "--log",    (dir / "game.log").string(),
                                     "--seed",   "7"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGameProcess(args, env, 60);
  }

  fs::path dir;
};

// Nothing is drawn in the bars beside the view; each player's divider and bird stand in that
// player's strip of the view, as the dump has them.
void ExpectStripsInsideTheView(const Shot& shot, const json& dump, int players) {
  const Box view = BoxOf(dump["viewport"]);
  ASSERT_GT(view.x, 50) << "a wide window has bars left and right";
  const int left = static_cast<int>(std::floor(view.x)) - 1;
  EXPECT_EQ(shot.Count({0, 0, 0}, 0, 0, 0, left, shot.height), left * shot.height)
      << "something is drawn in the left bar";
  const int right = static_cast<int>(std::ceil(view.x + view.width)) + 1;
  EXPECT_EQ(shot.Count({0, 0, 0}, 0, right, 0, shot.width, shot.height),
            (shot.width - right) * shot.height)
      << "something is drawn in the right bar";
  const int strip = static_cast<int>(view.width) / players;
  const Rgb divider{175, 227, 233};  // the divider's white over the sky
  for (int i = 0; i < players; ++i) {
    const int x0 = static_cast<int>(view.x) + i * strip;
    const Box marker = BoxOf(Object(dump, "Canvas/tut/strip" + std::to_string(i))["screenRect"]);
    EXPECT_GE(marker.x, x0 - 0.5f) << "marker " << i;
    EXPECT_LE(marker.x + marker.width, x0 + strip + 0.5f) << "marker " << i;
    engine::art::Rgba c = engine::art::BirdColour(i);
    EXPECT_GT(shot.Count({c.r, c.g, c.b}, 30, x0, static_cast<int>(marker.y), x0 + strip,
                         static_cast<int>(marker.y + marker.height)),
              40)
        << "bird " << i << " at the bottom of its strip";
    if (i == 0) continue;
    const int top = static_cast<int>(view.y + view.height * 0.15f);
    EXPECT_GT(shot.Count(divider, 30, x0 - 2, top, x0 + 2, top + 100), 100) << "divider " << i;
  }
}

}  // namespace

// Xvfb runs no window manager, which is what makes an X window fullscreen: SDL then takes the
// window for fullscreen while it keeps its size. Its software renderer draws into a frame of its
// own at the display's size, which the picture shows; the accelerated one draws into the window
// itself, so that run starts in a window of the same shape instead.
TEST_P(WindowShapes, StartsInFullscreenAndAResizeLaysTheStripsInsideTheView) {
  std::ofstream(dir / "prefs.json") << R"({"model": 4})";
  const std::string d = dir.string() + "/";
  const bool fullscreen = std::string(GetParam()) == "software";
  GameRun run = Play("1.0 click PlayButton\n1.8 shot " + d + "full.png\n1.8 dump " + d +
                         "full.json\n2.0 resize 1200x700\n2.8 shot " + d + "wide.png\n2.8 dump " +
                         d + "wide.json\n3.0 quit\n",
                     fullscreen ? std::vector<std::string>{"--fullscreen"}
                                : std::vector<std::string>{"--screen", "1600x900"});
  ASSERT_EQ(run.code, 0) << run.err;
  std::cout << "pictures of the strips in the view: " << dir.string() << "\n";

  Shot full(dir / "full.png");
  json fullDump = ReadJson(dir / "full.json");
  ASSERT_EQ(full.width, kDisplayWidth) << "fullscreen on the whole display";
  ASSERT_EQ(full.height, kDisplayHeight);
  EXPECT_NEAR(BoxOf(fullDump["viewport"]).width, 900 * 540 / 960.0f, 0.01);
  ExpectStripsInsideTheView(full, fullDump, 4);

  Shot wide(dir / "wide.png");
  json wideDump = ReadJson(dir / "wide.json");
  ASSERT_EQ(wide.width, 1200) << "the resize leaves fullscreen for a window of that size";
  ASSERT_EQ(wide.height, 700);
  EXPECT_NEAR(BoxOf(wideDump["viewport"]).x, (1200 - 700 * 540 / 960.0f) / 2, 0.01);
  ExpectStripsInsideTheView(wide, wideDump, 4);
  EXPECT_TRUE(Object(wideDump, "Canvas/tut")["active"]) << "the ready screen went on";
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowShapes, ::testing::Values("software", "accelerated"));

namespace {

// The engine's screen once the window has settled to WIDTH x HEIGHT, pumping its events.
bool SettlesTo(engine::SdlInput& input, int width, int height) {
  for (int i = 0; i < 100; ++i) {
    input.Pump();
    if (engine::Screen::width() == width && engine::Screen::height() == height) return true;
    SDL_Delay(20);
  }
  return false;
}

SDL_Event KeyDown(SDL_Keycode code, Uint16 mod) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  e.key.keysym.mod = mod;
  return e;
}

using FullscreenKeys = WideDisplay;

}  // namespace

// The window opens in this process: what D-Bus and SDL keep to the end is theirs (as for the
// game's own windowed runs, tests/desktop/lsan.supp).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libSDL2-2.0.so\n";
}

// The software renderer: OpenGL in software leaks from code that leak reports cannot name.
TEST_F(FullscreenKeys, F11AndAltEnterToggleFullscreenAndTheScreenFollows) {
  const char* saved = std::getenv("DISPLAY");
  const std::optional<std::string> display = saved ? std::optional<std::string>(saved) : std::nullopt;
  ::setenv("DISPLAY", xvfb->display().c_str(), 1);
  ::setenv("HOVERBIRDS_RENDERER", "software", 1);
  {
    engine::SdlWindow window;
    std::string problem;
    ASSERT_TRUE(window.Open("test", 480, 800, false, problem)) << problem;
    engine::SdlInput input(window);
    ASSERT_TRUE(SettlesTo(input, 480, 800)) << engine::Screen::width() << "x" << engine::Screen::height();
    input.Handle(KeyDown(SDLK_F11, KMOD_NONE));
    EXPECT_TRUE(window.fullscreen());
    EXPECT_TRUE(SettlesTo(input, kDisplayWidth, kDisplayHeight)) << engine::Screen::width();
    input.Handle(KeyDown(SDLK_RETURN, KMOD_LALT));
    EXPECT_FALSE(window.fullscreen());
    EXPECT_TRUE(SettlesTo(input, 480, 800)) << engine::Screen::width();
    input.Handle(KeyDown(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_TRUE(window.fullscreen());
    window.Resize(800, 600);
    EXPECT_FALSE(window.fullscreen()) << "a resize leaves fullscreen";
    EXPECT_TRUE(SettlesTo(input, 800, 600)) << engine::Screen::width();
  }
  ::unsetenv("HOVERBIRDS_RENDERER");
  if (display) {
    ::setenv("DISPLAY", display->c_str(), 1);
  } else {
    ::unsetenv("DISPLAY");
  }
  engine::Screen::SetSize(540, 960);
}
