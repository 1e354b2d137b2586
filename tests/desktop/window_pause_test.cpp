// A game in a real window under Xvfb, minimised and restored while it runs. Xvfb has no window
// manager, so the test does the manager's part: it unmaps the window (a minimised window is
// unmapped) and maps it again with the input focus. The game writes a dump every quarter second;
// the paused ones must stand still. The picture of the waiting game stays in
// HB_TEST_WORK_DIR/desktop/WindowPause/.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "desktop/background_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"

#include <X11/Xlib.h>  // last: its macros (None, Bool, Status) would reach the headers above

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The test starts the game as a separate process on the suite's Xvfb display and steers it from
// two sides: a timed script clicks, dumps state, taps and quits, while the test unmaps and maps
// the window over its own X connection. Nothing is judged while the game runs. Once the process
// has ended, the numbered JSON dumps are read in order and split into those before, during and
// after the pause, and the log is searched for both changes. The constants are seconds on the
// script's clock.
constexpr double kFirstDump = 2, kDumpEvery = 0.25, kGoOnTap = 12;
constexpr int kDumps = 44;  // to 12.75 s

// Xlib's default handler ends the process on a protocol error, which would take the whole test run
// with it. Xlib ignores the returned value.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The top-level window named NAME, if there is one.
std::optional<Window> FindWindow(Display* display, const char* name) {
  // Only direct children of the root are searched. That is enough here, as no window manager puts
  // the window inside a frame of its own.
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    char* title = nullptr;
    if (XFetchName(display, children[i], &title) && title) {
      if (std::string(title) == name) found = children[i];
      // Xlib allocates each title and the child list, so both are handed back with XFree, also
      // when the name matches.
      XFree(title);
    }
  }
  if (children) XFree(children);
  return found;
}

// The condition is tested before the deadline, so it is tried at least once, and a wait may
// overrun by about one 50 ms nap.
bool WaitFor(const std::function<bool()>& ready, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The result points into the dump and is valid only as long as that dump; null means no object has
// this path.
const json* Object(const json& dump, const std::string& path) {
  for (const json& o : dump["objects"]) {
    if (o["path"] == path) return &o;
  }
  return nullptr;
}

bool Active(const json& dump, const std::string& path) {
  const json* o = Object(dump, path);
  return o && (*o)["active"].get<bool>();
}

// Bird0's coordinates, then Bird1's, in one flat list, so a single comparison covers both birds.
std::vector<float> BirdPlaces(const json& dump) {
  std::vector<float> places;
  for (const char* bird : {"Bird0", "Bird1"}) {
    for (float v : (*Object(dump, bird))["position"]) places.push_back(v);
  }
  return places;
}

class WindowPause : public XvfbSuite {
 protected:
  void SetUp() override {
    dir = fs::path(HB_TEST_WORK_DIR) / "desktop" / "WindowPause";
    // A d00.json left by an earlier run would pass for the sign that the new game is running.
    fs::remove_all(dir);
    fs::create_directories(dir);
    display = XOpenDisplay(xvfb->display().c_str());
    ASSERT_NE(display, nullptr);
    XSetErrorHandler(IgnoreXErrors);  // the focus may be given a moment before the map is done
  }
  void TearDown() override {
    if (display) XCloseDisplay(display);
  }
  std::string Script() const {
    std::ostringstream s;
    s << "0.5 click PlayButton\n";
    for (int i = 0; i < kDumps; ++i) {
      // For example, i = 8 gives a dump at 2 + 8 * 0.25 = 4 s into d08.json.
      s << kFirstDump + i * kDumpEvery << " dump " << (dir / Name(i)).string() << "\n";
    }
    s << kGoOnTap - 0.5 << " shot " << (dir / "waiting.png").string() << "\n";
    s << kGoOnTap << " tap 270 300\n" << kGoOnTap + 1 << " quit\n";
    return s.str();
  }
  static std::string Name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "d%02d.json", i);
    return name;
  }

  fs::path dir;
  Display* display = nullptr;
};

TEST_P(WindowPause, AMinimisedWindowHoldsTheGameUntilATapAfterItsReturn) {
  // The temporary stream closes at the end of the statement, so the script is fully written before
  // the game starts.
  std::ofstream(dir / "script.txt") << Script();
  std::ofstream(dir / "prefs.json") << R"({"model": 2})";
  std::map<std::string, std::string> env = SanitizerSettings(GetParam());
  env["DISPLAY"] = xvfb->display();
  env["SDL_AUDIODRIVER"] = "dummy";
  env["HOVERBIRDS_RENDERER"] = GetParam();
  BackgroundProcess game;
  std::string problem;
  ASSERT_TRUE(game.Start({HB_BIN_DIR "/hoverbirds", "--autopilot", "--seed", "7", "--script",
                          (dir / "script.txt").string(), "--prefs", (dir / "prefs.json").string(),
                          "--log", (dir / "game.log").string()},
                         env, (dir / "out.txt").string(), problem))
      << problem;
  ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / Name(0)); }, 40)) << "the game runs";
  std::optional<Window> window = FindWindow(display, "Hover Birds");
  ASSERT_TRUE(window);
  XUnmapWindow(display, *window);  // minimised
  // Without the sync the request could sit in Xlib's buffer throughout the sleep, and the window
  // would stay mapped.
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  XMapWindow(display, *window);  // restored, and given the focus back
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  XSetInputFocus(display, *window, RevertToParent, CurrentTime);
  XSync(display, False);
  ASSERT_TRUE(WaitFor([&] { return !game.Running(); }, 40)) << "the game quits at its script's end";

  std::vector<json> held;
  bool wentOn = false;
  for (int i = 0; i < kDumps; ++i) {
    const json dump = ReadJson(dir / Name(i));
    // Running dumps from before the pause match neither branch and are passed over.
    if (dump["paused"]) {
      ASSERT_FALSE(wentOn) << Name(i) << ": one pause only";
      held.push_back(dump);
    } else if (!held.empty()) {
      wentOn = true;
      EXPECT_GE(dump["realtime"].get<double>(), kGoOnTap) << "only the tap goes on";
    }
  }
  // One dump each 0.25 s from 4 s to 12 s makes about 32, so 8 leaves room for a slow machine. It
  // must be an ASSERT, because front() and back() below need a non-empty list.
  ASSERT_GE(held.size(), 8u) << "paused at the minimise, from before 4 s to the tap at 12 s";
  EXPECT_TRUE(wentOn);
  EXPECT_FALSE(Active(held.front(), "Canvas/TapToGoOn")) << "while away: nobody to see it";
  EXPECT_TRUE(Active(held.back(), "Canvas/TapToGoOn")) << "back: tap to go on";
  for (const json& dump : held) {
    EXPECT_EQ(dump["time"], held.front()["time"]) << "the game clock stands";
    EXPECT_EQ(BirdPlaces(dump), BirdPlaces(held.front())) << "the birds stand";
    EXPECT_EQ(dump["timeScale"], 0);
  }
  std::ifstream logFile(dir / "game.log");
  const std::string log((std::istreambuf_iterator<char>(logFile)), {});
  // The log lines looked for say "application paused" and "application resumed".
  EXPECT_NE(log.find("应用暂停"), std::string::npos) << log;
  EXPECT_NE(log.find("应用恢复"), std::string::npos) << log;
  EXPECT_TRUE(fs::exists(dir / "waiting.png"));
}

INSTANTIATE_TEST_SUITE_P(Renderer, WindowPause, ::testing::Values("software"));

}  // namespace
