#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/sdl/art/art_catalogue.h"
#include "engine/render/sdl/art/drawings.h"
#include "engine/render/sdl/art/pictures_ahead.h"
#include "engine/runtime/scene_manager.h"
#include "scenes/register_scenes.h"

using namespace engine::art;

namespace {

// Alpha counts as well, so a see-through pixel is far from an opaque one of the same colour.
int Distance(Rgba a, Rgba b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

// The first row of bushes in column X of the background (green stands out from sky and city).
int BushTop(const Picture& p, int x) {
  for (int y = 0; y < p.height(); ++y) {
    Rgba c = p.at(x, y);
    if (c.g > c.r + 40 && c.g > c.b + 40) return y;
  }
  // A column without bushes gives the picture's height, one past the last row, which the seam test
  // uses to tell that bushes were found.
  return p.height();
}

// The lengths of the runs of one colour along row Y, read around the seam.
std::vector<int> RunsAround(const Picture& p, int y) {
  // In a row A A B B B A the last A belongs with the first two, so reading starts at column 2 and
  // gives the runs 3 and 3, not 2, 3 and 1. A row of one colour moves the start to the width,
  // which wraps to column 0 and gives a single run.
  int w = p.width(), start = 0;
  while (start < w && p.at(start, y) == p.at(w - 1, y)) ++start;  // begin where a run begins
  std::vector<int> runs;
  int length = 0;
  for (int i = 0; i < w; ++i) {
    int x = (start + i) % w;
    // The left neighbour of column 0 is the last column. The first column read has no run before
    // it to close, hence the check on i.
    if (i > 0 && !(p.at(x, y) == p.at((x + w - 1) % w, y))) {
      runs.push_back(length);
      length = 0;
    }
    ++length;
  }
  runs.push_back(length);
  return runs;
}

}  // namespace

TEST(Art, EveryNameDrawsAVisiblePictureOfItsNaturalSize) {
  for (const std::string& name : PictureNames()) {
    SCOPED_TRACE(name);
    std::optional<Picture> p = DrawPicture(name);
    ASSERT_TRUE(p);
    EXPECT_EQ((PictureSize{p->width(), p->height()}), *NaturalSize(name));
    int opaque = 0;
    for (int y = 0; y < p->height(); ++y) {
      for (int x = 0; x < p->width(); ++x) opaque += p->at(x, y).a > 200;
    }
    EXPECT_GT(opaque, p->width() * p->height() / 10);
  }
  EXPECT_FALSE(DrawPicture("no_such_picture"));
  EXPECT_FALSE(NaturalSize("bird4_0"));
}

TEST(Art, BirdsShowTheirOwnColourInTheMiddleAndFlapTheirWings) {
  for (int c = 0; c < kBirdColours; ++c) {
    SCOPED_TRACE(c);
    // Comparing with the lower numbers only takes each pair once.
    for (int other = 0; other < c; ++other) EXPECT_GT(Distance(BirdColour(c), BirdColour(other)), 120);
    Picture frames[kWingFrames] = {*DrawPicture("bird" + std::to_string(c) + "_0"),
                                   *DrawPicture("bird" + std::to_string(c) + "_1"),
                                   *DrawPicture("bird" + std::to_string(c) + "_2")};
    for (const Picture& p : frames) {
      // This 7 by 7 block must have the exact body colour in all three frames, so no wing position
      // may reach into it.
      for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) EXPECT_EQ(p.at(34 + dx, 24 + dy), BirdColour(c));
      }
    }
    auto differ = [](const Picture& a, const Picture& b) {
      // Small differences up to 60 are left out, so the count stands for clearly changed pixels.
      // The frames must be of one size, as the loops follow the first.
      int n = 0;
      for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += Distance(a.at(x, y), b.at(x, y)) > 60;
      }
      return n;
    };
    EXPECT_GT(differ(frames[0], frames[1]), 40);
    EXPECT_GT(differ(frames[1], frames[2]), 40);
    EXPECT_GT(differ(frames[0], frames[2]), 40);
  }
}

// Scrolled, the right edge meets the left edge: the bushes' wavy edge runs on across the seam as
// smoothly as anywhere, and the ground's stripes keep their width across it.
TEST(Art, BackgroundAndGroundRepeatWithoutASeam) {
  Picture sky = *DrawPicture("background");
  int steepest = 0;
  // The largest step between neighbouring columns inside the picture sets the limit for the step
  // across the seam, which this loop leaves out.
  for (int x = 0; x + 1 < sky.width(); ++x) steepest = std::max(steepest, std::abs(BushTop(sky, x + 1) - BushTop(sky, x)));
  EXPECT_LE(std::abs(BushTop(sky, 0) - BushTop(sky, sky.width() - 1)), steepest);
  // Without bushes each column would give the same height and the seam check would pass for
  // nothing.
  EXPECT_LT(BushTop(sky, 0), sky.height());

  Picture ground = *DrawPicture("ground");
  for (int y : {8, 15, 22}) {
    std::vector<int> runs = RunsAround(ground, y);
    // A row of one colour would be a single run and trivially even, so several stripes are
    // required first.
    ASSERT_GT(runs.size(), 4u);
    for (int run : runs) EXPECT_EQ(run, runs[0]) << "row " << y;
  }
}

TEST(Art, TheAppIconIsARoundedTileWithTheYellowBirdAtEverySize) {
  const Rgba yellow = BirdColour(0);
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const Picture icon = DrawAppIcon(size);
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    EXPECT_EQ(icon.at(0, 0).a, 0) << "the corners are see-through";
    EXPECT_EQ(icon.at(size - 1, size - 1).a, 0);
    EXPECT_EQ(icon.at(size / 2, size / 8).a, 255) << "the tile is opaque";
    int bird = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) bird += Distance(icon.at(x, y), yellow) < 60;
    }
    // The share scales with the icon: at size 16 more than 6 pixels must be near the yellow, at
    // size 256 more than 1638.
    EXPECT_GT(bird, size * size / 40) << "the bird's yellow body";
  }
}

// Drawn ahead on the worker, a picture is the one drawn on the spot; each is taken once, and a
// name not asked for (or unknown) is left to be drawn on the spot. A new start drops the last's.
TEST(Art, PicturesDrawnAheadAreTheSamePicturesEachTakenOnce) {
  pictures_ahead::Start({"cloud", "bird2_1", "no such picture", "ground"});
  const std::optional<Picture> ground = pictures_ahead::Take("ground");  // the last, waited for
  const std::optional<Picture> bird = pictures_ahead::Take("bird2_1");
  ASSERT_TRUE(ground && bird);
  for (const auto& [drawn, name] : {std::pair{&*ground, "ground"}, std::pair{&*bird, "bird2_1"}}) {
    const Picture here = *DrawPicture(name);
    ASSERT_EQ(drawn->width(), here.width()) << name;
    ASSERT_EQ(drawn->height(), here.height()) << name;
    EXPECT_TRUE(std::equal(drawn->data(), drawn->data() + here.width() * here.height(), here.data())) << name;
  }
  EXPECT_FALSE(pictures_ahead::Take("ground"));
  EXPECT_FALSE(pictures_ahead::Take("pillar"));
  EXPECT_FALSE(pictures_ahead::Take("no such picture"));
  pictures_ahead::Start({"panel"});
  EXPECT_FALSE(pictures_ahead::Take("cloud"));
  EXPECT_TRUE(pictures_ahead::Take("panel"));
  pictures_ahead::Start({"medal"});
  pictures_ahead::Finish();
  EXPECT_FALSE(pictures_ahead::Take("medal"));
}

// Each scene a run can start with names the pictures of its first screen, all of them drawn by
// the catalogue (a name it lacks would only waste the worker's time).
TEST(Art, EveryFirstSceneNamesPicturesTheCatalogueDraws) {
  RegisterScenes();
  const std::vector<std::string>& names = PictureNames();
  for (const char* scene : {"Main", "Classic", "MainMenu"}) {
    const std::vector<std::string> first = engine::SceneManager::FirstPictures(scene);
    EXPECT_FALSE(first.empty()) << scene;
    for (const std::string& picture : first) {
      EXPECT_NE(std::find(names.begin(), names.end(), picture), names.end()) << scene << ": " << picture;
    }
  }
}
