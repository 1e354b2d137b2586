// The settings panel and the store build's continue video in a real window under Xvfb. The
// pictures stay in HB_TEST_WORK_DIR/ui/<test>/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/game_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"
#include "mediation/sdl/ad_palette.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The video lasts 30 seconds, far longer than the script, so it is still showing when the picture
// is taken and ends through the scripted close.
constexpr const char* kAdConfig = R"({
  "appId": "a0123456789abc",
  "appKey": "0123456789abcdef0123456789abcdef",
  "placements": {
    "rewarded": ["b00000000000a1"], "rewardedDefault": "b00000000000a1",
    "fullscreen": "b00000000000f1", "interstitial": "b00000000000f2",
    "banner": "b00000000000c1", "native": "b00000000000d1", "splash": "b00000000000e1"
  },
  "defaultSources": [{"name": "TestAds", "adUnitId": "test-unit-1", "ecpm": 10,
                      "latency": [0.2, 0.2]}],
  "videoSeconds": 30
})";

const Rgb kWhite{255, 255, 255};

// Finds an object of a scene dump by its exact path. The result refers into the dump, which must
// therefore outlive it; a missing path fails the test and gives a static empty object, so the
// reference is valid in that case too.
const json& Object(const json& dump, const std::string& path) {
  static const json none = json::object();
  for (const json& o : dump["objects"]) {
    if (o["path"] == path) return o;
  }
  ADD_FAILURE() << "no object " << path;
  return none;
}

// The light pixels of a label's row on a 540 x 960 window, the label's reference centre Y.
int LabelPixels(const Shot& shot, int referenceY) {
  // Reference Y counts upward from the middle of the window, picture rows downward from the top.
  // Row 300 becomes 480 - 300 = 180, and the band searched runs from 166 to 194.
  const int y = 480 - referenceY;
  return shot.Count(kWhite, 40, 20, y - 14, 520, y + 14);
}

class AdScreens : public XvfbSuite {
 protected:
  void SetUp() override {
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterised test's name ends in a slash and an index. That part is cut off and the
    // renderer's name becomes a subfolder, so runs with different renderers do not overwrite each
    // other's pictures.
    dir = fs::path(HB_TEST_WORK_DIR) / "ui" / name.substr(0, name.find('/')) / GetParam();
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "ads.json") << kAdConfig;
  }
  // Writes the script, then runs the program on this test's own preferences, advertisement
  // settings and log, with a fixed seed. The caller gets the finished run and checks its exit code
  // before reading any dump or picture, as those exist only if the script got that far.
  GameRun Play(const std::string& program, const std::string& script,
               std::vector<std::string> extra = {}) {
    std::ofstream(dir / "script.txt") << script;
    std::map<std::string, std::string> env = SanitizerSettings(GetParam());
    // Inserting into a map keeps keys that are already there, so a value from the sanitizer
    // settings would win over one given here.
    env.insert({{"DISPLAY", xvfb->display()},
                {"SDL_AUDIODRIVER", "dummy"},
                {"HOVERBIRDS_RENDERER", GetParam()},
                {"LC_ALL", "C"}});
    std::vector<std::string> args = {"--script",    (dir / "script.txt").string(),
                                     "--ad-config", (dir / "ads.json").string(),
                                     "--prefs",     (dir / "prefs.json").string(),
                                     "--log",       (dir / "game.log").string(),
                                     "--seed",      "7"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGameProcess(program, args, env, 60);
  }
  std::string d() const { return dir.string(); }
  fs::path dir;
};

TEST_P(AdScreens, TheSettingsPanelShowsItsTextsTheLiveClockAndTheDevice) {
  // The two pictures are 1.1 seconds apart, so a clock that shows seconds must have changed
  // between them. Each picture has a dump at the same script time, which lets text and pixels be
  // compared.
  GameRun run = Play("hoverbirds-settings",
                     "0.8 click setButton\n"
                     "2.0 shot " +
                         d() + "/panel.png\n2.0 dump " + d() + "/panel.json\n" + "3.1 shot " + d() +
                         "/later.png\n3.1 dump " + d() + "/later.json\n" + "3.3 quit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const json panel = ReadJson(dir / "panel.json"), later = ReadJson(dir / "later.json");
  ASSERT_TRUE(Object(panel, "Canvas/setPanel")["active"]);
  const std::string time = Object(panel, "Canvas/setPanel/timeText")["text"];
  EXPECT_NE(Object(later, "Canvas/setPanel/timeText")["text"], time) << "the clock runs";
  Shot shot(dir / "panel.png"), next(dir / "later.png");
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  // Reference rows of the panel's labels: title, captions (Chinese and Latin), count, clock,
  // device.
  for (int row : {300, 220, 170, 20, -30}) EXPECT_GT(LabelPixels(shot, row), 60) << row;
  // The band is the clock's row: reference 20 is picture row 460. The dumps already show that the
  // text changed; counting pixels that differ clearly between the pictures shows that the change
  // also reached the screen.
  int changed = 0;
  for (int y = 460 - 14; y < 460 + 14; ++y) {
    for (int x = 20; x < 520; ++x) changed += Distance(shot.at(x, y), next.at(x, y)) > 60;
  }
  EXPECT_GT(changed, 10) << "the clock is drawn anew";
}

TEST_P(AdScreens, TheStoreBuildsContinueVideoCoversTheGameOverPanel) {
  // After one tap the bird is left alone, so the game is over by the time the continue button is
  // clicked at 4.5 seconds. The video is recorded one second later, closed at 5.7, and the game is
  // dumped again at 6.2.
  GameRun run = Play("hoverbirds",
                     "0.5 click PlayButton\n1.0 tap 100 300\n"
                     "4.5 click ContinueButton\n"
                     "5.5 shot " +
                         d() + "/video.png\n5.5 dump " + d() + "/video.json\n" +
                         "5.7 ad close\n6.2 dump " + d() + "/continued.json\n6.3 quit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const json video = ReadJson(dir / "video.json");
  // This has to hold before the format is read, as there is no such member when nothing is
  // showing.
  ASSERT_TRUE(video["ads"]["showing"].is_object()) << video["ads"].dump();
  EXPECT_EQ(video["ads"]["showing"]["format"], "autoRewarded");
  // The panel stays active beneath the video, so its state cannot tell whether it is covered. The
  // pixel count below does: at least a third of the window, more than 172800 pixels, must be close
  // to the backdrop colour.
  EXPECT_TRUE(Object(video, "Canvas/overPanel")["active"]);
  Shot shot(dir / "video.png");
  ASSERT_EQ(shot.width, 540);
  const SDL_Color backdrop = mediation::palette::kVideoBackdrop;
  EXPECT_GT(shot.Count({backdrop.r, backdrop.g, backdrop.b}, 6, 0, 0, 540, 960), 540 * 960 / 3)
      << "the video covers the game";
  const json continued = ReadJson(dir / "continued.json");
  // Closing the video must both end the showing and let the bird be simulated again.
  EXPECT_TRUE(continued["ads"]["showing"].is_null());
  EXPECT_TRUE(Object(continued, "Bird0")["simulated"]) << "the bird is back in play";
}

// The value is passed to the game as HOVERBIRDS_RENDERER and also names the output subfolder.
// Another value here would run both tests again with that renderer.
INSTANTIATE_TEST_SUITE_P(Renderers, AdScreens, ::testing::Values("software"));

}  // namespace
