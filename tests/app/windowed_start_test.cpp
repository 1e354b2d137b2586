// Windowed starts under Xvfb: the sound device opens on its own thread beside the first frames
// while the main thread sets up the rest. In the ThreadSanitizer build every race it reports
// ends the game with an error, and fails the start.
#include <gtest/gtest.h>

#include <filesystem>

#include "app_test_support.h"
#include "desktop/game_process.h"
#include "desktop/xvfb_suite.h"

namespace {

namespace fs = std::filesystem;

class WindowedStart : public XvfbSuite {};

TEST_P(WindowedStart, OpensTheSoundBesideTheFirstFramesWithoutARace) {
  const std::string dir = ScratchDir();
  // From the folder CMake names: __FILE__ may be relative (a compiler cache rewrites it).
  const fs::path tests = HB_TESTS_DIR;
  const std::map<std::string, std::string> env = {
      {"DISPLAY", xvfb->display()},
      {"WAYLAND_DISPLAY", ""},
      {"SDL_AUDIODRIVER", "dummy"},  // a device that opens, on this machine too
      {"HOVERBIRDS_RENDERER", GetParam()},
      {"XDG_DATA_HOME", dir + "/xdg"},
      {"TSAN_OPTIONS", "halt_on_error=1:suppressions=" + (tests / "app" / "tsan.supp").string()},
      {"LSAN_OPTIONS", "suppressions=" + (tests / "desktop" / "lsan.supp").string() +
                           ":print_suppressions=0"},
      {"ASAN_OPTIONS", std::string(GetParam()) == "accelerated" ? "detect_leaks=0" : ""},
  };
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    const std::string log = dir + "/log-" + std::to_string(start) + ".txt";
    GameRun run = RunGameProcess({"--seconds", "1.5", "--log", log}, env, 120);
    ASSERT_EQ(run.code, 0) << run.err.substr(0, 3000);
    EXPECT_EQ(run.err.find("ThreadSanitizer"), std::string::npos) << run.err.substr(0, 3000);
    EXPECT_EQ(ReadText(log).find("no audio device"), std::string::npos) << ReadText(log);
  }
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowedStart, testing::Values("software", "accelerated"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
