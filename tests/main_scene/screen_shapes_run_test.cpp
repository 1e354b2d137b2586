// The game in any window shape: the tap strips and their guides are slices of the view (inside
// the bars), a resize re-lays everything during a game, and a press on a control or an open
// panel is that control's alone. Geometry is read from the dumps' rects.
#include <cmath>
#include <string>

#include "scripted_run.h"

namespace main_scene_test {
namespace {

using ScreenShapes = ScriptedRun;

struct Box {
  float x, y, width, height;
  float centreX() const { return x + width / 2; }
  float centreY() const { return y + height / 2; }
};

Box BoxOf(const json& rect) { return {rect[0], rect[1], rect[2], rect[3]}; }

// The view of a WIDTH x HEIGHT window: 540 x 960 scaled to fit, centred.
Box ViewOf(int width, int height) {
  const float scale = std::min(width / 540.0f, height / 960.0f);
  const float w = 540 * scale, h = 960 * scale;
  return {(width - w) / 2, (height - h) / 2, w, h};
}

// Strip I of PLAYERS in VIEW: whole-pixel widths from the view's left.
Box StripOf(const Box& view, int players, int i) {
  const int width = static_cast<int>(view.width) / players;
  return {view.x + static_cast<float>(i * width), view.y, static_cast<float>(width), view.height};
}

std::string Tap(double time, float x, float y) {
  return std::to_string(time) + " tap " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

void ExpectView(const json& dump, const Box& view) {
  const Box v = BoxOf(dump["viewport"]);
  EXPECT_NEAR(v.x, view.x, 0.01);
  EXPECT_NEAR(v.y, view.y, 0.01);
  EXPECT_NEAR(v.width, view.width, 0.01);
  EXPECT_NEAR(v.height, view.height, 0.01);
}

// On the ready screen each player's marker stands inside that player's strip, and the
// dividers on the strips' edges.
void ExpectGuidesOnTheStrips(const json& dump, const Box& view, int players) {
  for (int i = 0; i < players; ++i) {
    const Box strip = StripOf(view, players, i);
    const json& marker = Object(dump, "Canvas/tut/strip" + std::to_string(i));
    ASSERT_TRUE(marker["active"]) << i;
    const Box m = BoxOf(marker["screenRect"]);
    EXPECT_GE(m.x, strip.x) << "marker " << i;
    EXPECT_LE(m.x + m.width, strip.x + strip.width + 0.01) << "marker " << i;
    EXPECT_NEAR(m.centreX(), strip.centreX(), 1) << "marker " << i;
    if (i == 0) continue;
    const Box divider = BoxOf(Object(dump, "Canvas/tut/divider" + std::to_string(i))["screenRect"]);
    EXPECT_NEAR(divider.centreX(), strip.x, 1) << "divider " << i;
    EXPECT_NEAR(divider.y, view.y, 0.5) << "divider " << i;
    EXPECT_NEAR(divider.height, view.height, 0.5) << "divider " << i;
  }
}

struct Shape {
  int width, height, players;
};

// A tap in the middle of strip i lifts bird i and no other, in a wide, the reference and a
// squarish window.
TEST_F(ScreenShapes, ATapInTheMiddleOfEachStripLiftsThatBirdOnly) {
  for (const Shape& shape : {Shape{1200, 700, 4}, Shape{540, 960, 3}, Shape{800, 1000, 2}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    const Box view = ViewOf(shape.width, shape.height);
    WritePrefs(R"({"model": )" + std::to_string(shape.players) + "}");
    std::string script = "0.5 click PlayButton\n0.8 dump " + path("ready.json") + "\n" +
                         Tap(1.0, view.centreX(), view.centreY());
    for (int i = 0; i < shape.players; ++i) {
      const Box strip = StripOf(view, shape.players, i);
      const double at = 1.5 + 0.1 * i;
      script += Tap(at, strip.centreX(), strip.centreY());
      script += std::to_string(at + 0.02) + " dump " + path("strip" + std::to_string(i) + ".json") + "\n";
    }
    const std::string screen = std::to_string(shape.width) + "x" + std::to_string(shape.height);
    ASSERT_EQ(Run(script, {"--screen", screen, "--fps", "50", "--seconds", "2.2"}), 0) << err;
    json ready = Dump("ready.json");
    ExpectView(ready, view);
    ExpectGuidesOnTheStrips(ready, view, shape.players);
    for (int i = 0; i < shape.players; ++i) {
      EXPECT_EQ(Flapped(Dump("strip" + std::to_string(i) + ".json"), shape.players),
                std::to_string(i));
    }
  }
}

// The window changes shape on the ready screen, in a game and on the menu: the view, the
// canvas, the strips, their guides and the banner follow at once, and the game goes on.
TEST_F(ScreenShapes, AResizeReLaysEverythingAndTheGameGoesOn) {
  WritePrefs(R"({"model": 2})");
  const Box wide = ViewOf(1200, 700), tall = ViewOf(720, 1280);
  // The banner is on the menu from about half a second on.
  std::string script = InFolder(
      "1.0 dump @menu.json\n1.0 resize 1200x700\n1.02 dump @menuWide.json\n"
      "1.1 resize 540x960\n1.2 click PlayButton\n1.5 resize 1200x700\n1.52 dump @ready.json\n",
      {"menu.json", "menuWide.json", "ready.json"});
  script += Tap(1.6, wide.centreX(), wide.centreY());
  script += Tap(2.0, StripOf(wide, 2, 1).centreX(), wide.centreY());
  script += InFolder("2.02 dump @wide.json\n2.1 resize 720x1280\n2.12 dump @tall.json\n",
                     {"wide.json", "tall.json"});
  script += Tap(2.2, StripOf(tall, 2, 0).centreX(), tall.centreY());
  script += InFolder("2.22 dump @tallTap.json\n", {"tallTap.json"});
  ASSERT_EQ(Run(script, {"--fps", "50", "--seconds", "2.3"}), 0) << err;

  // The menu: its buttons scale into the view between the bars, and the banner moves at once to
  // where the new shape has room for it (the left bar), clear of every button.
  json menu = Dump("menu.json"), menuWide = Dump("menuWide.json");
  ExpectView(menuWide, wide);
  const Box play = BoxOf(Object(menu, "Canvas/mainPanel/PlayButton")["screenRect"]);
  const Box playWide = BoxOf(Object(menuWide, "Canvas/mainPanel/PlayButton")["screenRect"]);
  EXPECT_NEAR(playWide.width, play.width * wide.height / 960, 0.01);
  EXPECT_NEAR(playWide.centreX(), wide.centreX(), 0.01);
  ASSERT_EQ(menu["ads"]["shown"]["banners"].size(), 1u) << "a banner on the menu";
  ASSERT_EQ(menuWide["ads"]["shown"]["banners"].size(), 1u) << "the banner stays on the menu";
  const Box banner = BoxOf(menuWide["ads"]["shown"]["banners"][0]["rect"]);
  EXPECT_LE(banner.x + banner.width, wide.x + 0.5f) << "the banner is in the left bar";
  EXPECT_NEAR(banner.y + banner.height, 700, 0.5);

  ExpectGuidesOnTheStrips(Dump("ready.json"), wide, 2);
  EXPECT_EQ(Flapped(Dump("wide.json"), 2), "1");
  json tallDump = Dump("tall.json");
  ExpectView(tallDump, tall);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Object(tallDump, "Bird" + std::to_string(i))["simulated"]) << "bird " << i;
  }
  EXPECT_TRUE(Object(tallDump, "Canvas/score")["active"]);
  EXPECT_FALSE(Object(tallDump, "Canvas/overPanel")["active"]);
  EXPECT_EQ(Flapped(Dump("tallTap.json"), 2), "0");
  EXPECT_EQ(Log().find("error:"), std::string::npos) << Log();
}

TEST_F(ScreenShapes, ResizeTakesAWidthAndAHeight) {
  for (const char* bad : {"1 resize 0x700", "1 resize 1200", "1 resize 12x7 9", "1 resize wide"}) {
    EXPECT_EQ(Run(std::string(bad) + "\n", {"--seconds", "1"}), 2) << bad;
    EXPECT_NE(err.find("script.txt:1: resize: "), std::string::npos) << err;
  }
}

// A press on the sound button mutes and flaps no bird; with the settings panel open, taps
// where Play and the count buttons lie behind it press neither.
TEST_F(ScreenShapes, APressOnAControlOrAnOpenPanelIsThatControlsAlone) {
  WritePrefs(R"({"model": 2})");
  std::string script = InFolder(
      "0.3 click PlayButton\n0.6 tap 200 300\n0.9 click SoundButton\n0.92 dump @pressed.json\n"
      "0.96 dump @sound.json\n",
      {"pressed.json", "sound.json"});
  ASSERT_EQ(Run(script, {"--fps", "50", "--seconds", "1"}), 0) << err;
  EXPECT_EQ(Flapped(Dump("pressed.json"), 2), "");
  json sound = Dump("sound.json");  // it toggles on the release
  EXPECT_EQ(sound["prefs"]["Mute"], 1);
  EXPECT_EQ(sound["masterVolume"], 0);

  storeBuild = false;
  for (const char* behind : {"PlayButton", "Players4", "Players1"}) {
    SCOPED_TRACE(behind);
    WritePrefs(R"({"model": 2})");
    script = InFolder(std::string("0.3 click setButton\n1.0 click ") + behind +
                          "\n1.2 dump @panel.json\n",
                      {"panel.json"});
    ASSERT_EQ(Run(script, {"--seconds", "1.3"}), 0) << err;
    json panel = Dump("panel.json");
    EXPECT_TRUE(Object(panel, "Canvas/setPanel")["active"]);
    EXPECT_TRUE(Object(panel, "Canvas/mainPanel")["active"]) << "Play was pressed behind";
    EXPECT_FALSE(Object(panel, "Canvas/tut")["active"]) << "Play was pressed behind";
    EXPECT_EQ(panel["prefs"]["model"], 2) << "the count behind was chosen";
  }
}

}  // namespace
}  // namespace main_scene_test
