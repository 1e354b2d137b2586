/*
 * Runs the test scene headless in the test process and judges each run by what it leaves: the
 * dump, the preferences, the log and the exit code. The ScriptedRun fixture makes the scratch
 * folder, and its Run method writes the script and passes the usual paths. Expected times follow
 * from the frame rule: frame n starts at n / fps, and a run's real time is its frame count divided
 * by fps. Since the engine lives in the same process, some tests also read its frame counter and
 * wall clock after the run.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>

#include "app_test_support.h"
#include "engine/core/time.h"
#include "engine/platform/wall_clock.h"
#include "test_scene.h"

namespace {

using nlohmann::json;

// Every test gets an empty folder and the registered scene. Tests that need their own --prefs or
// --dump path call RunInProcess themselves, because Run already passes both.
class ScriptedRun : public testing::Test {
 protected:
  void SetUp() override {
    RegisterRunnerTestScene();
    dir_ = ScratchDir();
  }
  // A headless run of the test scene with SCRIPT and the preferences, log and dump in the
  // scratch folder.
  RunResult Run(const std::string& script, std::vector<std::string> extra = {}) {
    WriteText(dir_ + "/script.txt", script);
    std::vector<std::string> args = {
        "--headless", "--scene", "RunnerTest", "--script", dir_ + "/script.txt", "--prefs", prefs(),
        "--log",      log(),     "--dump",     dump()};
    // Extra options follow the standard ones on the command line.
    args.insert(args.end(), extra.begin(), extra.end());
    return RunInProcess(args);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string prefs() const { return path("prefs.json"); }
  std::string log() const { return path("log.txt"); }
  std::string dump() const { return path("dump.json"); }

  std::string dir_;
};

// Looks an object up by its full path and returns null when there is none. The pointer refers into
// DUMP, so the dump has to outlive it.
const json* FindObject(const json& dump, const std::string& objectPath) {
  for (const json& o : dump["objects"]) {
    if (o["path"] == objectPath) return &o;
  }
  return nullptr;
}

TEST_F(ScriptedRun, ClicksTypesAndDumpsMidRunAndAtTheEnd) {
  // The dump at 0.5 s comes after two clicks and the final one after three, hence the counts 2 and
  // 3. The typed name loses its outer spaces but keeps the inner ones.
  RunResult r =
      Run("0.1 click CountButton\n0.2 click CountButton\n"
          "0.3 type NameField  Ada   Lovelace \n0.4 click Pad\n0.5 dump " +
              path("mid.json") + "\n0.6 click Missing\n0.7 click CountButton\n",
          {"--fps", "50", "--seconds", "2"});
  ASSERT_EQ(r.code, 0) << r.err;

  json mid = ReadJson(path("mid.json"));
  ASSERT_TRUE(mid.is_object());
  EXPECT_EQ(mid["scene"], "RunnerTest");
  EXPECT_NEAR(mid["realtime"].get<double>(), 0.5, 1e-6);
  EXPECT_NEAR(mid["time"].get<double>(), 0.5, 1e-6);
  EXPECT_EQ((*FindObject(mid, "Canvas/CountLabel"))["text"], "2");
  EXPECT_EQ((*FindObject(mid, "Canvas/NameField"))["text"], "Ada   Lovelace");
  EXPECT_EQ(mid["prefs"]["name"], "Ada   Lovelace");
  EXPECT_EQ(mid["prefs"]["padDowns"], 1);

  json end = ReadJson(dump());
  EXPECT_NEAR(end["realtime"].get<double>(), 2.0, 1e-6);
  EXPECT_EQ(end["timeScale"], 1.0);
  EXPECT_EQ(end["masterVolume"], 1.0);
  EXPECT_EQ((*FindObject(end, "Canvas/CountLabel"))["text"], "3");
  // The click on Missing is the sixth line of the script. It is logged with that number and the
  // run goes on, as the third count and exit code 0 show.
  EXPECT_NE(ReadText(log()).find("error: script " + path("script.txt") +
                                 ":6: click: no active object named 'Missing'"),
            std::string::npos)
      << ReadText(log());
}

TEST_F(ScriptedRun, DumpDescribesEveryObjectInCreationOrder) {
  ASSERT_EQ(Run("", {"--seconds", "0.5"}).code, 0);
  json d = ReadJson(dump());
  std::vector<std::string> paths;
  for (const json& o : d["objects"]) paths.push_back(o["path"]);
  // The list is compared whole, so an extra, missing or reordered object fails the test. Inactive
  // objects are listed too.
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Canvas", "Canvas/CountLabel", "Canvas/CountButton",
                                      "Canvas/NameField", "Camera", "Ball", "Pad", "Zone", "Tilted",
                                      "Tilted/Child", "Hidden", "Hidden/Inner", "Probe"}));

  const json& tilted = *FindObject(d, "Tilted");
  EXPECT_EQ(tilted["rotation"], -90.0);
  EXPECT_EQ(tilted["text"], "world text");
  const json& child = *FindObject(d, "Tilted/Child");
  EXPECT_EQ(child["name"], "Child");
  EXPECT_NEAR(child["position"][0].get<double>(), 0, 1e-5);
  EXPECT_NEAR(child["position"][1].get<double>(), -1, 1e-5);
  EXPECT_EQ(child["rotation"], -90.0);

  // Inner's own switch is on, but its parent Hidden is switched off: active tells the combined
  // state and activeSelf the object's own.
  const json& inner = *FindObject(d, "Hidden/Inner");
  EXPECT_EQ(inner["active"], false);
  EXPECT_EQ(inner["activeSelf"], true);
  EXPECT_EQ((*FindObject(d, "Hidden"))["activeSelf"], false);

  const json& ball = *FindObject(d, "Ball");
  EXPECT_EQ(ball["simulated"], true);
  EXPECT_EQ(ball["trigger"], false);
  EXPECT_EQ(ball["sprite"], "bird_0");
  EXPECT_LT(ball["velocity"][1].get<double>(), -1.0);  // falling for half a second
  EXPECT_LT(ball["position"][1].get<double>(), 3.0);
  EXPECT_EQ((*FindObject(d, "Zone"))["trigger"], true);
  // A value that does not apply is left out of the dump, not written as null or zero.
  EXPECT_FALSE(FindObject(d, "Zone")->contains("velocity"));

  const json& canvas = *FindObject(d, "Canvas");
  EXPECT_EQ(canvas["alpha"], 0.5);
  EXPECT_FALSE(canvas.contains("text"));
  EXPECT_EQ((*FindObject(d, "Canvas/CountButton"))["sprite"], "button_play");
  // An empty text field still has its text entry, unlike Canvas above, which has no text at all.
  EXPECT_EQ((*FindObject(d, "Canvas/NameField"))["text"], "");
}

// The options stay strings because they go onto the command line as written; frames is the count
// expected from them.
struct FrameCase {
  std::string fps, seconds;
  long long frames;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << "--fps " << c.fps << " --seconds " << c.seconds;
}

class FrameCount : public ScriptedRun, public testing::WithParamInterface<FrameCase> {};

// Frames start at 0, 1/fps, 2/fps ... and run while they start before --seconds.
TEST_P(FrameCount, SecondsAndFpsGiveTheFramesAndRealTime) {
  ASSERT_EQ(Run("", {"--fps", GetParam().fps, "--seconds", GetParam().seconds}).code, 0);
  EXPECT_EQ(engine::Time::frameCount(), GetParam().frames);
  json d = ReadJson(dump());
  // Real time ends on a whole frame, not at --seconds: 3 frames at 10 fps give 0.3 s although 0.25
  // was asked for.
  EXPECT_NEAR(d["realtime"].get<double>(), GetParam().frames / std::stod(GetParam().fps), 1e-6);
  // The default of 0 covers a run without frames, in which the entry may be absent.
  EXPECT_EQ(d["prefs"].value("frames", 0), GetParam().frames);
}

// At 10 fps and 0.25 s, frames start at 0, 0.1 and 0.2, which makes 3. At 30 fps and 0.01 s only
// the frame at 0 fits. With a limit of 0 not even that one starts before the end.
INSTANTIATE_TEST_SUITE_P(Table, FrameCount,
                         testing::Values(FrameCase{"60", "1", 60}, FrameCase{"50", "0.5", 25},
                                         FrameCase{"10", "0.25", 3}, FrameCase{"30", "0.01", 1},
                                         FrameCase{"60", "0", 0}));

TEST_F(ScriptedRun, HeadlessRunsThirtySecondsByDefault) {
  ASSERT_EQ(Run("", {"--fps", "10"}).code, 0);
  // 30 s at 10 frames a second.
  EXPECT_EQ(engine::Time::frameCount(), 300);
}

// At 2 s the clock reads 07:49:04 plus 2 s, plus the hour, minus half a second: 08:49:05.500. At
// the end, a second later, it reads 08:49:06.500.
TEST_F(ScriptedRun, WallClockStartsAtClockAndMovesWithRealTimeAndJumps) {
  ASSERT_EQ(Run("1 clock +3600\n1.5 clock -0.5\n2 dump " + path("mid.json") + "\n",
                {"--clock", "2024-03-19T07:49:04", "--fps", "10", "--seconds", "3"})
                .code,
            0);
  // The last frame before the dump ran at 2 s of real time.
  EXPECT_EQ(ReadJson(path("mid.json"))["prefs"]["wall"], "2024-03-19T08:49:05.500");
  // Read after the run has returned, so the simulated clock must still be in force at that point.
  engine::LocalDateTime after = engine::WallClock::NowLocal();
  EXPECT_EQ(std::make_tuple(after.hour, after.minute, after.second, after.millisecond),
            std::make_tuple(8, 49, 6, 500));
}

TEST_F(ScriptedRun, QuitSavesThePreferencesAndEndsTheRunAfterThatFrame) {
  // Written before the run, to show that quitting keeps entries the scene does not touch.
  WriteText(prefs(), R"({"kept": 7})");
  ASSERT_EQ(Run("0.3 type NameField Bo\n0.5 quit\n", {"--fps", "10", "--seconds", "9"}).code, 0);
  json saved = ReadJson(prefs());
  EXPECT_EQ(saved["kept"], 7);
  EXPECT_EQ(saved["name"], "Bo");
  EXPECT_EQ(saved["events"], "quit ");
  // Frames start at 0, 0.1 and so on up to 0.5, the quit's own frame included: 6 frames, or 0.6 s
  // of real time.
  EXPECT_EQ(saved["frames"], 6);
  EXPECT_NEAR(ReadJson(dump())["realtime"].get<double>(), 0.6, 1e-6);
}

TEST_F(ScriptedRun, BackKeyReachesTheSceneWhichQuits) {
  ASSERT_EQ(Run("1 key back\n", {"--fps", "10", "--seconds", "9"}).code, 0);
  json d = ReadJson(dump());
  // The key arrives in the frame at 1 s, the eleventh, and that frame still completes: 11 / 10 is
  // 1.1 s, well short of the 9 s limit.
  EXPECT_NEAR(d["realtime"].get<double>(), 1.1, 1e-6);
  EXPECT_EQ(d["prefs"]["events"], "quit ");
}

TEST_F(ScriptedRun, ApplicationNotificationsReachTheComponents) {
  ASSERT_EQ(Run("0.1 focus out\n0.2 focus in\n0.3 pause\n0.4 resume\n", {"--seconds", "1"}).code,
            0);
  // The components add a word for each notification, so this string checks order as well as
  // delivery. The last word comes from the run's normal end.
  EXPECT_EQ(ReadJson(prefs())["events"], "focus:0 focus:1 pause:1 pause:0 quit ");
}

TEST_F(ScriptedRun, TapDownAndUpReachTheUi) {
  // CountButton's centre is (270, 380) on the 540 x 960 screen; a press that leaves it is no click.
  ASSERT_EQ(Run("0.1 tap 270 380\n0.2 down 270 380\n0.3 up 270 900\n0.4 down 250 370\n"
                "0.5 up 280 390\n",
                {"--seconds", "1"})
                .code,
            0);
  // The temporary dump lives until the end of this statement, so the pointer into it is still
  // valid here.
  EXPECT_EQ((*FindObject(ReadJson(dump()), "Canvas/CountLabel"))["text"], "2");
}

TEST_F(ScriptedRun, LaunchSwitchesScreenAndSeedReachTheScene) {
  ASSERT_EQ(Run("", {"--seconds", "0.1", "--debug", "--screen", "720x1280", "--seed", "42"}).code,
            0);
  json first = ReadJson(prefs());
  EXPECT_EQ(first["debug"], 1);
  EXPECT_EQ(first["isTapTap"], 1);
  EXPECT_EQ(first["autopilot"], 0);
  EXPECT_EQ(first["screen"], "720x1280");
  // This run reuses the first one's preferences file, so debug reading 0 shows that the switch is
  // not carried over. The equal random value must come from the seed, as the other switches
  // differ.
  ASSERT_EQ(Run("", {"--seconds", "0.1", "--seed", "42", "--autopilot"}).code, 0);
  json second = ReadJson(prefs());
  EXPECT_EQ(second["debug"], 0);
  EXPECT_EQ(second["autopilot"], 1);
  EXPECT_EQ(second["random"], first["random"]);
}

TEST_F(ScriptedRun, AFinalDumpThatCannotBeWrittenIsExitOne) {
  WriteText(path("script.txt"), "");
  // The folder for the dump does not exist, and the run must report that instead of creating it.
  RunResult r = RunInProcess({"--headless", "--scene", "RunnerTest", "--seconds", "0.1", "--prefs",
                              prefs(), "--dump", path("missing/dump.json")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("cannot write " + path("missing/dump.json")), std::string::npos) << r.err;
  EXPECT_EQ(ReadJson(prefs())["events"], "quit ");  // the quit itself was clean
}

TEST_F(ScriptedRun, PreferencesThatCannotBeSavedAtQuitAreExitOne) {
  // A regular file stands where the path needs a folder, so saving fails whatever rights the test
  // runs with.
  WriteText(path("file"), "");
  RunResult r = RunInProcess({"--headless", "--scene", "RunnerTest", "--seconds", "0.1", "--prefs",
                              path("file/prefs.json"), "--dump", path("dump.json")});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(std::filesystem::exists(path("dump.json"))) << "the run still ends cleanly";
}

// What sits at a path that the run writes at its end; false when this machine cannot make it.
struct EndTarget {
  const char* name;
  const char* option;  // --prefs or --dump
  std::function<bool(const std::string& at)> make;
  std::filesystem::file_type kind;  // still there after the run
  int code;
};

TEST_F(ScriptedRun, EndWritesFollowLinksAndLeaveWhatIsNoRegularFileAlone) {
  namespace fs = std::filesystem;
  auto link = [this](const std::string& at) {
    // The link's target does not exist yet; the run has to create it by writing through the link.
    fs::create_symlink(path("real.json"), at);
    return true;
  };
  auto folder = [](const std::string& at) { return fs::create_directory(at); };
  auto device = [](const std::string& at) {
    // Making a device node usually needs special rights. On failure the case is skipped, not
    // counted as an error.
    return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;  // a null device
  };
  const EndTarget cases[] = {
      {"prefs through a link", "--prefs", link, fs::file_type::symlink, 0},
      {"dump through a link", "--dump", link, fs::file_type::symlink, 0},
      {"prefs as a folder", "--prefs", folder, fs::file_type::directory, 1},
      {"dump as a folder", "--dump", folder, fs::file_type::directory, 1},
      {"dump as a device", "--dump", device, fs::file_type::character, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from an empty folder keeps a real.json left by an earlier case from passing the
    // check for this one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    std::string at = path("target");
    if (!c.make(at)) {
      std::cout << "skipped (cannot make one here): " << c.name << "\n";
      continue;
    }
    // The other option gets an ordinary path, so the exit code depends on the target alone.
    std::string other = std::string(c.option) == "--prefs" ? "--dump" : "--prefs";
    RunResult r = RunInProcess({"--headless", "--scene", "RunnerTest", "--seconds", "0.1", c.option,
                                at, other, path("other.json")});
    EXPECT_EQ(r.code, c.code) << r.err;
    // symlink_status looks at the link itself. A run that replaced the link with a regular file
    // would be caught here.
    EXPECT_EQ(fs::symlink_status(at).type(), c.kind);
    if (c.code == 0) {
      EXPECT_TRUE(ReadJson(path("real.json")).is_object());
    }
  }
}

// Unlike the final dump, whose failure gives exit code 1, a failed dump command only logs an error
// and the run still ends with 0.
TEST_F(ScriptedRun, AScriptDumpIntoAFolderIsAnErrorLineAndTheRunGoesOn) {
  std::filesystem::create_directory(path("folder"));
  RunResult r = Run("0.05 dump " + path("folder") + "\n", {"--seconds", "0.1"});
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(ReadText(log()).find("dump: cannot write " + path("folder") + ": it is a folder"),
            std::string::npos)
      << ReadText(log());
  EXPECT_TRUE(std::filesystem::is_directory(path("folder")));
  EXPECT_TRUE(ReadJson(dump()).is_object());
}

TEST_F(ScriptedRun, ClockAtTheEndsOfItsRangeReadsBackUnwrapped) {
  for (const char* start : {"1678-01-01T00:00:00", "2261-12-31T23:59:58"}) {
    ASSERT_EQ(Run("", {"--clock", start, "--fps", "10", "--seconds", "0.1"}).code, 0) << start;
    // The first 19 characters are the date and time down to the second, without the fraction. The
    // run has a single frame, at 0, so the clock still shows its start.
    EXPECT_EQ(ReadJson(prefs())["wall"].get<std::string>().substr(0, 19), start);
  }
}

}  // namespace
