/*
 * Checks the steps that take UI layout to the screen: the canvas scale and letterbox, rects nested
 * in one another, and alpha passed down from canvas groups. Reference coordinates have their
 * origin in the middle with y up, while screen pixels start at the top left with y down. Most
 * expected values therefore combine a scale, a shift to the screen centre and a flip of y.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"

using namespace engine;

namespace {

// Holds a screen size for one scope. It ends by setting 540 by 960, not the size found before, so
// nested scopes would not restore the outer one.
struct ScreenScope {
  ScreenScope(int w, int h) { Screen::SetSize(w, h); }
  ~ScreenScope() { Screen::SetSize(540, 960); }
};

}  // namespace

TEST(CanvasTest, ScalesUniformlyAndLetterboxesTheReferenceScreen) {
  struct Case {
    int w, h;
    float scale;
    Rect area;
  };
  // The scale is the smaller of w / 540 and h / 960, so the whole reference screen fits. At
  // 1000x1000 that is 1000 / 960, which makes the area 562.5 wide and each bar (1000 - 562.5) / 2
  // = 218.75.
  const Case cases[] = {
      {540, 960, 1, {0, 0, 540, 960}},
      {1080, 1920, 2, {0, 0, 1080, 1920}},
      {900, 960, 1, {180, 0, 540, 960}},                          // bars left and right
      {1000, 1000, 1000.0f / 960, {218.75f, 0, 562.5f, 1000}},    // bars left and right
      {540, 1200, 1, {0, 120, 540, 960}},                         // bars above and below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    ScreenScope screen(c.w, c.h);
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale);
    Rect area = Letterbox::Area();
    EXPECT_FLOAT_EQ(area.x, c.area.x);
    EXPECT_FLOAT_EQ(area.y, c.area.y);
    EXPECT_FLOAT_EQ(area.width, c.area.width);
    EXPECT_FLOAT_EQ(area.height, c.area.height);

    Vector2 centre = Canvas::ReferenceToScreen({0, 0});
    EXPECT_FLOAT_EQ(centre.x, c.w / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, c.h / 2.0f);
    // The reference screen's top left corner must meet the corner of the letterboxed area, not
    // that of the window.
    Vector2 topLeft = Canvas::ReferenceToScreen({-270, 480});
    EXPECT_NEAR(topLeft.x, c.area.x, 1e-3);
    EXPECT_NEAR(topLeft.y, c.area.y, 1e-3);
    Vector2 back = Canvas::ScreenToReference(Canvas::ReferenceToScreen({123, -45}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, -45, 1e-3);
  }
}

// A scale of 0 cannot be divided by, so the way back to reference coordinates has to answer with
// the origin instead of infinity or NaN.
TEST(CanvasTest, AnEmptyWindowMapsEveryPointToTheOrigin) {
  ScreenScope screen(0, 0);
  EXPECT_EQ(Canvas::ScaleFactor(), 0);
  Vector2 p = Canvas::ScreenToReference({10, 10});
  EXPECT_EQ(p, (Vector2{0, 0}));
}

TEST(UiRectTest, NestedRectsLayOutFromTheirParentsCentresThroughTheScale) {
  ScreenScope screen(1080, 1920);
  Scene scene;
  scene.BeginBuild("t");
  GameObject& canvas = scene.Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& panel = scene.Create("panel", &canvas.transform());
  UiRect& panelRect = panel.AddComponent<UiRect>();
  panelRect.position = {100, 200};
  GameObject& plain = scene.Create("plain", &panel.transform());  // no rect: adds nothing
  GameObject& label = scene.Create("label", &plain.transform());
  UiRect& rect = label.AddComponent<UiRect>();
  rect.position = {10, -20};
  rect.size = {50, 30};
  scene.EndBuild();

  // The centre adds up the offsets: 100 + 10 and 200 - 20. At scale 2 it lies at 540 + 220 = 760
  // and 960 - 360 = 600 on screen, and half of the 100 by 60 size takes the corner to (710, 570).
  EXPECT_EQ(rect.ReferenceCenter(), (Vector2{110, 180}));
  EXPECT_EQ(rect.ScreenRect(), (Rect{710, 570, 100, 60}));  // y grows downwards on screen
  // Left and top edges belong to the rect, right and bottom edges do not: x 710 is inside and 810
  // is outside. Two rects that share an edge thus never both contain a point on it.
  EXPECT_TRUE(rect.Contains({710, 570}));
  EXPECT_TRUE(rect.Contains({809.5f, 629.5f}));
  EXPECT_FALSE(rect.Contains({810, 600}));
  EXPECT_FALSE(rect.Contains({760, 569}));
}

TEST(CanvasGroupTest, AlphaMultipliesDownTheHierarchy) {
  Scene scene;
  scene.BeginBuild("t");
  GameObject& root = scene.Create("root");
  root.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& middle = scene.Create("middle", &root.transform());
  GameObject& leaf = scene.Create("leaf", &middle.transform());
  CanvasGroup& leafGroup = leaf.AddComponent<CanvasGroup>();
  leafGroup.alpha = 0.5f;
  GameObject& other = scene.Create("other");
  scene.EndBuild();

  EXPECT_FLOAT_EQ(EffectiveAlpha(other), 1);
  EXPECT_FLOAT_EQ(EffectiveAlpha(middle), 0.5f);
  EXPECT_FLOAT_EQ(EffectiveAlpha(leaf), 0.25f);
  leafGroup.alpha = 3;  // out of range: taken as 1
  EXPECT_FLOAT_EQ(EffectiveAlpha(leaf), 0.5f);
  // The leaf's own alpha is still 3 and counts as 1, so with the root's group disabled nothing
  // dims the leaf.
  root.GetComponent<CanvasGroup>()->SetEnabled(false);
  EXPECT_FLOAT_EQ(EffectiveAlpha(leaf), 1) << "a disabled group has no effect";
}
