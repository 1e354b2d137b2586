// Where OpenGL runs in software (Mesa's llvmpipe, as under Xvfb), the game gives the driver one
// drawing thread for each half a million pixels of the display, at least two, unless the
// environment names a number; asked for no renderer, it leaves such an OpenGL for SDL's own
// software renderer. Counted in the running game's own threads.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "desktop/game_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"

namespace fs = std::filesystem;

namespace {

// The threads of process PID that the driver has started (it names them "llvmpipe-N"), and the
// CPU time they have taken so far, in clock ticks.
struct DrawingThreads {
  int count = 0;
  long ticks = 0;
};

DrawingThreads CountDrawingThreads(int pid) {
  DrawingThreads seen;
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.rfind("llvmpipe", 0) != 0) continue;
    ++seen.count;
    std::string stat;
    std::getline(std::ifstream(task.path() / "stat"), stat);
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));  // the name may hold spaces
    std::string skipped;
    long user = 0, system = 0;
    for (int i = 0; i < 11; ++i) fields >> skipped;  // from the state to the major faults
    fields >> user >> system;
    seen.ticks += user + system;
  }
  return seen;
}

class SoftwareOpenGl : public XvfbSuite {
 protected:
  // What the driver's threads come to while the game shows its menu for a second, from the
  // first frame on, on RENDERER (none asked for when empty): the most of them seen, and the
  // CPU time they take meanwhile.
  DrawingThreads ThreadsSeen(const char* renderer, const std::string& asked) {
    const fs::path dir = FreshTestDir();
    const fs::path shot = dir / "first.png";
    std::ofstream(dir / "script.txt") << "0 shot " << shot.string() << "\n1 quit\n";
    std::map<std::string, std::string> env = {{"DISPLAY", xvfb->display()},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"HOVERBIRDS_RENDERER", renderer},
                                              {"LP_NUM_THREADS", asked}};
    env.merge(SanitizerSettings(renderer));
    std::optional<DrawingThreads> first;
    DrawingThreads seen;
    GameRun run = RunGameProcess("hoverbirds",
                                 {"--script", (dir / "script.txt").string(), "--prefs",
                                  (dir / "prefs.json").string(), "--log", (dir / "game.log").string()},
                                 env, 60, [&](int pid) {
                                   if (!fs::exists(shot)) return;
                                   const DrawingThreads now = CountDrawingThreads(pid);
                                   if (!first) first = now;
                                   seen.count = std::max(seen.count, now.count);
                                   seen.ticks = std::max(seen.ticks, now.ticks - first->ticks);
                                 });
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(first) << "the first frame was not seen";
    return seen;
  }
};

}  // namespace

TEST_P(SoftwareOpenGl, TheDriverGetsAThreadForEachHalfMillionPixelsUnlessTold) {
  const int display = 1080 * 1920;  // the suite's screen
  const int expected = std::clamp((display + 499999) / 500000, 2, std::max(2, SDL_GetCPUCount()));
  const int seen = ThreadsSeen(GetParam(), "").count;
  if (std::string(GetParam()) == "software") {
    EXPECT_EQ(seen, 0) << "SDL's own renderer needs no OpenGL";
    return;
  }
  if (seen == 0) GTEST_SKIP() << "OpenGL here is not Mesa's llvmpipe";
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(ThreadsSeen(GetParam(), "3").count, 3) << "the environment's number holds";
}

INSTANTIATE_TEST_SUITE_P(Renderers, SoftwareOpenGl, ::testing::Values("software", "accelerated"));

// Asked for no renderer, the game leaves an OpenGL that draws in software, once it has found
// out: from the first frame on, the driver's threads draw nothing.
class RendererChoice : public SoftwareOpenGl {};

TEST_P(RendererChoice, UnsetTheGameLeavesAnOpenGlThatDrawsInSoftware) {
  const DrawingThreads accelerated = ThreadsSeen("accelerated", "");
  if (accelerated.count == 0) GTEST_SKIP() << "OpenGL here is not Mesa's llvmpipe";
  EXPECT_GT(accelerated.ticks, 0) << "asked for, OpenGL draws the frames";
  EXPECT_EQ(ThreadsSeen(GetParam(), "").ticks, 0) << "SDL's own renderer draws them";
}

INSTANTIATE_TEST_SUITE_P(Unset, RendererChoice, ::testing::Values(""));
