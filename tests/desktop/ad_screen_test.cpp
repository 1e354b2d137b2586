// Our own SDK's ads in a real window under Xvfb: a rewarded video over the whole screen with its
// badge, seconds and close button; then, closed by a tap on that button, the banner and the
// native band where the dump says they are; a tap on the band's dislike button closes it. The
// pictures stay in HB_TEST_WORK_DIR/desktop/<test>/<renderer>/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ad_showcase_config.h"
#include "desktop/game_process.h"
#include "desktop/screenshot_reader.h"
#include "desktop/xvfb_suite.h"
#include "mediation/sdl/ad_palette.h"
#include "mediation/sdl/video_frame.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

Rgb ToRgb(SDL_Color c) { return {c.r, c.g, c.b}; }

// These two repeat "#fff4d6" and "#2a9d4a" from ShowcaseLayout() byte for byte; a colour changed
// there has to change here too.
const Rgb kNativeBand{0xff, 0xf4, 0xd6};  // the showcase's band colour
const Rgb kCallToAction{0x2a, 0x9d, 0x4a};
const Rgb kWhite{255, 255, 255};

struct Area {
  int x, y, width, height;
  int pixels() const { return width * height; }
};

Area AreaOf(const json& rect) { return {rect[0], rect[1], rect[2], rect[3]}; }
Area AreaOf(const mediation::AdRect& r) { return {r.x, r.y, r.width, r.height}; }

// Shot::Count takes two corners rather than a size, so {20, 820, 500, 80} is counted from (20,
// 820) to (520, 900).
int Count(const Shot& shot, Rgb colour, int tolerance, Area a) {
  return shot.Count(colour, tolerance, a.x, a.y, a.x + a.width, a.y + a.height);
}

class AdsOnScreen : public XvfbSuite {
 protected:
  void SetUp() override {
    dir = FreshTestDir();  // each test its own: ctest runs them side by side
    // Written before the test body, so that a test can still change it before Play() starts the
    // game.
    ad_showcase::WriteConfig((dir / "ads.json").string());
  }
  GameRun Play(const std::string& script) {
    // The stream is a temporary, so the script is flushed and closed before the game process reads
    // it.
    std::ofstream(dir / "script.txt") << script;
    std::map<std::string, std::string> env = SanitizerSettings(GetParam());
    // insert() leaves alone any key that SanitizerSettings has already set.
    env.insert({{"DISPLAY", xvfb->display()},
                {"SDL_AUDIODRIVER", "dummy"},
                {"HOVERBIRDS_RENDERER", GetParam()}});
    return RunGameProcess(
        "hoverbirds-ad-showcase",
        {"--scene", "AdShowcase", "--script", (dir / "script.txt").string(), "--ad-config",
         (dir / "ads.json").string(), "--prefs", (dir / "prefs.json").string(), "--log",
         (dir / "game.log").string(), "--seed", "7"},
        env, 60);
  }

  fs::path dir;
};

// A failed ASSERT here leaves only this helper; the calling test goes on with its own checks.
void ExpectTheVideo(const Shot& shot, const json& ads) {
  ASSERT_TRUE(ads["showing"].is_object()) << ads.dump();
  EXPECT_EQ(ads["showing"]["format"], "rewarded");
  EXPECT_GT(ads["showing"]["secondsLeft"].get<double>(), 0);
  const Area screen{0, 0, shot.width, shot.height};
  // A third, 172800 pixels on a 540 by 960 screen, leaves room for what is drawn over the
  // backdrop.
  EXPECT_GT(Count(shot, ToRgb(mediation::palette::kVideoBackdrop), 6, screen), screen.pixels() / 3)
      << "the video covers the game";
  const mediation::VideoFrame frame = mediation::VideoFrameOf(shot.width, shot.height);
  const Area close = AreaOf(frame.close), seconds = AreaOf(frame.seconds);
  EXPECT_GT(Count(shot, ToRgb(mediation::palette::kCloseButton), 20, close), close.pixels() / 3);
  EXPECT_GT(Count(shot, kWhite, 30, close), 20) << "the close button's cross";
  EXPECT_GT(Count(shot, kWhite, 60, seconds), 20) << "the seconds left are written";
  EXPECT_GT(Count(shot, ToRgb(mediation::palette::kBadge), 10, AreaOf(frame.badge)),
            AreaOf(frame.badge).pixels() / 3);
}

void ExpectTheBannerAndBand(const Shot& shot, const json& ads) {
  EXPECT_TRUE(ads["showing"].is_null()) << ads.dump();
  EXPECT_LT(shot.Count(ToRgb(mediation::palette::kVideoBackdrop), 6, 0, 0, shot.width, shot.height),
            100)
      << "the video is gone";
  ASSERT_EQ(ads["shown"]["banners"].size(), 1u) << ads.dump();
  const Area banner = AreaOf(ads["shown"]["banners"][0]["rect"]);
  const Rgb band = ToRgb(mediation::palette::kBannerBand);
  EXPECT_GT(Count(shot, band, 10, banner), banner.pixels() / 2);
  // With the banner at y 820 this strip is rows 800 to 819, clear of the native band, which ends
  // at row 719.
  EXPECT_EQ(Count(shot, band, 10, {banner.x, banner.y - 20, banner.width, 20}), 0)
      << "nothing of it above its rect";
  ASSERT_EQ(ads["shown"]["natives"].size(), 1u) << ads.dump();
  const Area native = AreaOf(ads["shown"]["natives"][0]["rect"]);
  EXPECT_GT(Count(shot, kNativeBand, 6, native), native.pixels() / 4);
  // Half of the 150 by 50 button, 3750 pixels, leaves room for the white text on it.
  EXPECT_GT(Count(shot, kCallToAction, 10, native), 150 * 50 / 2);
  EXPECT_EQ(Count(shot, kNativeBand, 6, {native.x, native.y + native.height, native.width, 20}), 0)
      << "nothing of it below its band";
}

TEST_P(AdsOnScreen, RewardedVideoThenBannerAndNativeBandWhereTheDumpSays) {
  const mediation::VideoFrame frame = mediation::VideoFrameOf(540, 960);
  // The script is written before any window exists, so the close button's centre is worked out for
  // an assumed 540 by 960 screen; the size checks on the first shot confirm it.
  const int closeX = frame.close.x + frame.close.width / 2;
  const int closeY = frame.close.y + frame.close.height / 2;
  // Each picture is taken at the same script time as its dump, so that rects from the dump can be
  // looked up in the picture. The banner and band are shot a second after the tap at 2.2 that
  // closes the video.
  const std::string d = dir.string();
  // With no fill the closed video's reload fails: nothing covers the banner and band again.
  GameRun run =
      Play("2.0 shot " + d + "/video.png\n2.0 dump " + d + "/video.json\n" + "2.1 ad fill off\n" +
           "2.2 tap " + std::to_string(closeX) + " " + std::to_string(closeY) + "\n" + "3.2 shot " +
           d + "/shown.png\n3.2 dump " + d + "/shown.json\n" + "3.4 tap 498 522\n4.0 dump " + d +
           "/after.json\n4.1 quit\n");
  ASSERT_EQ(run.code, 0) << run.err;

  Shot video(dir / "video.png");
  ASSERT_EQ(video.width, 540);
  ASSERT_EQ(video.height, 960);
  ExpectTheVideo(video, ReadJson(dir / "video.json")["ads"]);

  Shot shown(dir / "shown.png");
  ASSERT_EQ(shown.width, 540);
  ExpectTheBannerAndBand(shown, ReadJson(dir / "shown.json")["ads"]);

  std::ifstream logFile(dir / "game.log");
  std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("rewarded onAdVideoClose"), std::string::npos) << log;
  // The tap at (498, 522) is the centre of the dislike button: the band's corner (20, 500), plus
  // the button's offset (464, 8), plus half of its 28 pixels.
  EXPECT_NE(log.find("native onAdCloseButtonTapped"), std::string::npos) << log;
  const json after = ReadJson(dir / "after.json");
  EXPECT_TRUE(after["ads"]["shown"]["natives"].empty());
  // Starts as a text the counter never shows, so a missing label fails instead of passing as 0.
  std::string taps = "(no label)";
  for (const json& o : after["objects"]) {
    if (o["path"] == "Canvas/Taps") taps = o["text"];
  }
  EXPECT_EQ(taps, "0") << "the ads took both taps";
}

// The "Test ad" mark sits at the top left of every ad in test mode.
TEST_P(AdsOnScreen, InTestModeEveryAdCarriesTheTestMark) {
  // Read in full before the stream below reopens and empties the same file.
  json config = ReadJson(dir / "ads.json");
  config["testMode"] = true;
  std::ofstream(dir / "ads.json") << config.dump();
  const mediation::VideoFrame frame = mediation::VideoFrameOf(540, 960);
  const std::string d = dir.string();
  GameRun run = Play("2.0 shot " + d + "/video.png\n2.0 dump " + d + "/video.json\n2.1 ad fill off\n" +
                     "2.2 tap " + std::to_string(frame.close.x + frame.close.width / 2) + " " +
                     std::to_string(frame.close.y + frame.close.height / 2) + "\n3.2 shot " + d +
                     "/shown.png\n3.2 dump " + d + "/shown.json\n3.3 quit\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const Rgb mark = ToRgb(mediation::palette::kTestMark);
  const json video = ReadJson(dir / "video.json")["ads"];
  EXPECT_EQ(video["showing"]["test"], true) << video.dump();
  // The mark is sought in the video's top left 112 by 28 pixels, and below in 40 by 12 at each
  // smaller ad's own corner; more than a third of that, 1045 or 160 pixels, has to be its colour.
  EXPECT_GT(Count(Shot(dir / "video.png"), mark, 10, {0, 0, 112, 28}), 112 * 28 / 3);
  const json shown = ReadJson(dir / "shown.json")["ads"]["shown"];
  Shot shot(dir / "shown.png");
  for (const json* ad : {&shown["banners"][0], &shown["natives"][0]}) {
    ASSERT_TRUE(ad->is_object()) << shown.dump();
    EXPECT_EQ((*ad)["test"], true);
    const Area area = AreaOf((*ad)["rect"]);
    EXPECT_GT(Count(shot, mark, 10, {area.x, area.y, 40, 12}), 40 * 12 / 3) << ad->dump();
  }
}

// Each test runs once per name, which Play() hands to the game as HOVERBIRDS_RENDERER.
INSTANTIATE_TEST_SUITE_P(Renderers, AdsOnScreen, ::testing::Values("software", "accelerated"));

}  // namespace
