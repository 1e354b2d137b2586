// Where OpenGL runs in software (Mesa's llvmpipe, as under Xvfb), the game gives the driver one
// drawing thread for each half a million pixels of the display, at least two, unless the
// environment names a number. Counted in the running game's own threads.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "desktop/game_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"

namespace fs = std::filesystem;

namespace {

// How many threads of process PID the driver has started (it names them "llvmpipe-N").
int DrawingThreads(int pid) {
  int count = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    count += name.rfind("llvmpipe", 0) == 0;
  }
  return count;
}

class SoftwareOpenGl : public XvfbSuite {
 protected:
  // The most drawing threads seen while the game shows its menu for a second, on RENDERER.
  int ThreadsSeen(const char* renderer, const std::string& asked) {
    const fs::path dir = FreshTestDir();
    std::ofstream(dir / "script.txt") << "1 quit\n";
    std::map<std::string, std::string> env = {{"DISPLAY", xvfb->display()},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"HOVERBIRDS_RENDERER", renderer},
                                              {"LP_NUM_THREADS", asked}};
    env.merge(SanitizerSettings(renderer));
    int most = 0;
    GameRun run = RunGameProcess("hoverbirds",
                                 {"--script", (dir / "script.txt").string(), "--prefs",
                                  (dir / "prefs.json").string(), "--log", (dir / "game.log").string()},
                                 env, 60, [&](int pid) { most = std::max(most, DrawingThreads(pid)); });
    EXPECT_EQ(run.code, 0) << run.err;
    return most;
  }
};

}  // namespace

TEST_P(SoftwareOpenGl, TheDriverGetsAThreadForEachHalfMillionPixelsUnlessTold) {
  const int display = 1080 * 1920;  // the suite's screen
  const int expected = std::clamp((display + 499999) / 500000, 2, std::max(2, SDL_GetCPUCount()));
  const int seen = ThreadsSeen(GetParam(), "");
  if (std::string(GetParam()) == "software") {
    EXPECT_EQ(seen, 0) << "SDL's own renderer needs no OpenGL";
    return;
  }
  if (seen == 0) GTEST_SKIP() << "OpenGL here is not Mesa's llvmpipe";
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(ThreadsSeen(GetParam(), "3"), 3) << "the environment's number holds";
}

INSTANTIATE_TEST_SUITE_P(Renderers, SoftwareOpenGl, ::testing::Values("software", "accelerated"));
