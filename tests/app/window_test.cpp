/*
 * Runs the game in windowed mode without a real display. A fake window is registered as the
 * backend; it feeds clicks into the engine's input, counts what the runner asks of it and closes
 * itself after a set number of frames. Its counts go to a log owned by the fixture, because the
 * window is gone by the time a test looks at them. The display variables are replaced for each
 * test, since the runner's choice to open a window depends on them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "app/runner/window_backend.h"
#include "app_test_support.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/headless_renderer.h"
#include "test_scene.h"

namespace {

using nlohmann::json;

// What the fake window saw, kept past its end.
struct WindowLog {
  int opened = 0;
  int width = 0, height = 0;
  int presents = 0;
  // Filled in only when the window is destroyed; it stays 0 until then.
  long long rendered = 0;
  bool destroyed = false;
};

// A window that the user closes after a number of frames, and that clicks CountButton first
// (its centre on a 600 x 800 screen, where the 540 x 960 canvas is scaled by 5/6).
class FakeWindow : public WindowBackend {
 public:
  FakeWindow(WindowLog& log, int framesBeforeClose, std::string openProblem)
      : log_(log), framesLeft_(framesBeforeClose), openProblem_(std::move(openProblem)) {}
  ~FakeWindow() override {
    // The renderer dies with the window, so its frame count has to be copied out here.
    log_.rendered = renderer_.framesRendered();
    log_.destroyed = true;
  }
  bool Open(const RunOptions& options, std::string& problem) override {
    // Counted before the outcome is known, so a refused opening also shows as 1.
    ++log_.opened;
    log_.width = options.screenWidth;
    log_.height = options.screenHeight;
    // An empty problem means that the window opened.
    problem = openProblem_;
    return problem.empty();
  }
  bool Pump() override {
    using Kind = engine::InputEvent::Kind;
    // The countdown is read before it drops. With 5 frames the calls see 5, 4, 3, 2, 1 and then 0:
    // the press comes in the third frame, the release in the fourth, and the sixth call returns
    // false, which leaves five frames.
    if (framesLeft_ == 3) engine::Input::Push({Kind::PointerDown, 0, {300, 317}});
    if (framesLeft_ == 2) engine::Input::Push({Kind::PointerUp, 0, {300, 317}});
    return framesLeft_-- > 0;
  }
  engine::RenderBackend& renderer() override { return renderer_; }
  void Present() override { ++log_.presents; }
  void Resize(int width, int height) override { engine::Screen::SetSize(width, height); }

 private:
  WindowLog& log_;
  int framesLeft_;
  std::string openProblem_;
  engine::HeadlessRenderer renderer_;
};

// Sets or clears the display variables for one test and restores them after it.
class DisplayEnvironment {
 public:
  explicit DisplayEnvironment(const char* display) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* value = std::getenv(name);
      // The value is copied before unsetenv, which may invalidate the pointer from getenv. nullopt
      // marks a variable that was not set, as opposed to one set to an empty text.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
    if (display) ::setenv("DISPLAY", display, 1);
  }
  ~DisplayEnvironment() {
    for (auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    // The registered factory captures the fixture, so it must go before the fixture does. A
    // DisplayEnvironment local to the test body ends in time.
    WindowBackends::Register(nullptr);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class WindowedRun : public testing::Test {
 protected:
  void SetUp() override {
    RegisterRunnerTestScene();
    dir_ = ScratchDir();
  }
  void UseFakeWindow(int frames, std::string openProblem = "") {
    // The window gets a reference to log_, so the fixture must outlive the run.
    WindowBackends::Register([this, frames, openProblem] {
      return std::make_unique<FakeWindow>(log_, frames, openProblem);
    });
  }
  RunResult Run(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--scene", "RunnerTest",     "--fps",  "200",
                                     "--prefs", dir_ + "/p.json", "--dump", dir_ + "/d.json"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunInProcess(args);
  }

  std::string dir_;
  WindowLog log_;
};

TEST_F(WindowedRun, RunsFramesUntilTheWindowCloses) {
  DisplayEnvironment env(":42");
  UseFakeWindow(5);
  RunResult r = Run({"--screen", "600x800"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(log_.opened, 1);
  EXPECT_EQ(std::make_pair(log_.width, log_.height), std::make_pair(600, 800));
  EXPECT_EQ(log_.presents, 5);
  // Presented and rendered frames must agree: each frame is drawn once and shown once.
  EXPECT_EQ(log_.rendered, 5);
  EXPECT_TRUE(log_.destroyed);
  json d = ReadJson(dir_ + "/d.json");
  EXPECT_EQ(d["prefs"]["frames"], 5);
  EXPECT_EQ(d["prefs"]["events"], "quit ");
  EXPECT_EQ(d["objects"][1]["path"], "Canvas/CountLabel");
  EXPECT_EQ(d["objects"][1]["text"], "1");  // the window's press and release clicked it
  EXPECT_GT(d["realtime"].get<double>(), 0.0);
}

TEST_F(WindowedRun, SecondsLimitsAWindowedRunWhenGiven) {
  DisplayEnvironment env(":42");
  // At 200 frames a second this window would stay open for 5000 s, so ending early proves that
  // --seconds stopped the run.
  UseFakeWindow(1000000);
  ASSERT_EQ(Run({"--seconds", "0.05"}).code, 0);
  EXPECT_GE(log_.presents, 1);
  EXPECT_LT(log_.presents, 1000000);
}

struct Refusal {
  // Null leaves both display variables unset.
  const char* display;
  bool backend;
  std::string openProblem;
  std::vector<std::string> says;
};

// Names the row by its first expected word, so says must not be empty.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.says.front(); }

class WindowRefusal : public WindowedRun, public testing::WithParamInterface<Refusal> {};

// No display, no backend or a window that will not open: exit 2, one line, nothing written.
TEST_P(WindowRefusal, ExitsWithTwoSayingHowToRunAndWritesNothing) {
  DisplayEnvironment env(GetParam().display);
  if (GetParam().backend) UseFakeWindow(5, GetParam().openProblem);
  RunResult r = Run({"--log", dir_ + "/log.txt"});
  EXPECT_EQ(r.code, 2);
  for (const std::string& word : GetParam().says) {
    EXPECT_NE(r.err.find(word), std::string::npos) << r.err;
  }
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  // The preferences, the dump and the log were all asked for in this folder, so an empty folder
  // shows that none was written.
  EXPECT_TRUE(FilesIn(dir_).empty());
  // The row with a backend but no display expects 0: the display is checked before a window is
  // tried. The refused display expects 1, a single attempt.
  EXPECT_EQ(log_.opened, GetParam().backend && GetParam().display ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowRefusal,
    testing::Values(Refusal{nullptr, true, "", {"no display", "--headless", "xvfb-run"}},
                    Refusal{":42", false, "", {"no window backend", "--headless"}},
                    Refusal{":42",
                            true,
                            "display :42 refused",
                            {"display :42 refused", "--headless", "xvfb-run"}}));

}  // namespace
