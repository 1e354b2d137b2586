// The ads' overlay pass of the renderer, drawn into a surface in memory: above the scene, each
// ad where the overlay puts it, a native band cut at the screen's edge, a banner's name sized to
// its room; and the colours of a native layout record read as the record writes them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "mediation/sdl/ad_overlay_painter.h"
#include "mediation/sdl/ad_palette.h"
#include "mediation/sdl/paint.h"

namespace {

TEST(AdPaint, ReadsLayoutColoursAndFallsBackOnAnythingElse) {
  const SDL_Color fallback{1, 2, 3, 4};
  // Eight digits put alpha first, so "#80102030" is red 0x10, green 0x20, blue 0x30 with alpha
  // 0x80; six digits mean opaque. A missing "#", five or seven digits, or a letter beyond f yields
  // the fallback.
  const std::pair<const char*, SDL_Color> cases[] = {{"#ffffff", {255, 255, 255, 255}},
                                                     {"#AbCdEf", {0xab, 0xcd, 0xef, 255}},
                                                     {"#80102030", {0x10, 0x20, 0x30, 0x80}},
                                                     {"", fallback},
                                                     {"ffffff", fallback},
                                                     {"#12345", fallback},
                                                     {"#gg0000", fallback},
                                                     {"#1234567", fallback}};
  for (const auto& [text, expected] : cases) {
    SDL_Color c = mediation::paint::ParseColour(text, fallback);
    // SDL_Color has no comparison of its own, and as ints the channels are printed as numbers when
    // a case fails.
    EXPECT_EQ((std::array<int, 4>{c.r, c.g, c.b, c.a}),
              (std::array<int, 4>{expected.r, expected.g, expected.b, expected.a}))
        << text;
  }
}

class AdOverlayTest : public ::testing::Test {
 protected:
  // Builds the chain from the bottom up: a surface in memory, SDL's software renderer on it, and
  // the engine's renderer over that. The overlay callback reads the overlay member when it draws,
  // so a test fills that member after this and before Render.
  void SetUp() override {
    engine::Screen::SetSize(kWidth, kHeight);
    // This format stores the bytes as red, green, blue, alpha on either byte order, which At
    // depends on.
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl) << SDL_GetError();
    renderer = std::make_unique<engine::SdlRenderer>(sdl);
    renderer->SetOverlay([this](const engine::DrawContext& context) {
      mediation::DrawAdOverlay(context, overlay, kWidth, kHeight);
    });
    scene.BeginBuild("t");
    engine::GameObject& eye = scene.Create("camera");
    eye.transform().SetPosition({0, 0, -10});
    // The blue background is the whole scene, so a blue pixel means that no ad was drawn there.
    eye.AddComponent<engine::Camera>().backgroundColor = {0, 0, 1, 1};
    scene.EndBuild();
  }
  void TearDown() override {
    // Each layer goes before the one it draws through: the engine's renderer, then SDL's, then the
    // surface. The null checks matter because this also runs when SetUp stopped at its assertion.
    scene.Clear();
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
  SDL_Color At(int x, int y) const {
    // Rows are pitch bytes apart, which may be more than the width times 4. Alpha is reported as
    // 255, as comparisons leave it out.
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], 255};
  }
  bool Is(int x, int y, SDL_Color c) const {
    SDL_Color p = At(x, y);
    // The 6 is a budget for the three channel differences together, not for each.
    return std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) <= 6;
  }

  static constexpr int kWidth = 540, kHeight = 960;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer;
  engine::Scene scene;
  mediation::AdOverlay overlay;
};

TEST_F(AdOverlayTest, BannerAndANativeBandCutAtTheScreensEdgeLieOverTheScene) {
  overlay.banners.push_back({"b4000000000001", "BidNet", {0, 880, 540, 80}, {510, 880, 30, 30}});
  mediation::ShownNative native{"b5000000000001", "BidNet", {}, {}};
  // The band would run from x 400 to 700 on a screen 540 wide, so what remains is columns 400 to
  // 539. The probes at 539 and 399 sit on the last column of the band and just outside its left
  // edge.
  native.layout.parent = {400, 100, 300, 120};  // 160 pixels past the right edge
  native.layout.parent.backgroundColor = "#00ff00";
  // Element positions count from the band's corner: (10, 60) in a band at (400, 100) starts at
  // pixel (410, 160), so the probe at (450, 180) falls inside.
  native.layout.callToAction = {10, 60, 100, 40};
  native.layout.callToAction.backgroundColor = "#ff00ff";
  overlay.natives.push_back(native);
  renderer->Render(scene);
  EXPECT_TRUE(Is(270, 500, {0, 0, 255, 255})) << "the scene between them";
  EXPECT_TRUE(Is(100, 900, mediation::palette::kBannerBand));
  EXPECT_TRUE(Is(539, 210, {0, 255, 0, 255})) << "the band up to the edge";
  EXPECT_TRUE(Is(399, 150, {0, 0, 255, 255})) << "nothing left of the band";
  EXPECT_TRUE(Is(450, 180, {255, 0, 255, 255})) << "the call to action inside it";
}

// The game's tall banner: the name at its full size would run under the badge and be cut.
TEST_F(AdOverlayTest, ABannersNameShrinksToTheRoomBesideTheBadge) {
  overlay.banners.push_back(
      {"b4000000000001", "MeadowAds", {0, 810, 540, 150}, {490, 810, 50, 50}});
  std::string problem;
  // The name can only be measured and drawn with a font, so a failure to open one stops the test
  // here with its reason.
  ASSERT_TRUE(renderer->OpenFont(problem)) << problem;
  renderer->Render(scene);
  // The name's room ends at x 315, left of the badge.
  auto lightColumns = [&](int from, int to) {
    // Counts the columns from FROM up to but not including TO that hold at least one pixel of the
    // mark's colour. The rows stay 5 pixels inside the banner, which spans 810 to 960.
    int columns = 0;
    for (int x = from; x < to; ++x) {
      bool light = false;
      for (int y = 815; y < 955 && !light; ++y) light = Is(x, y, mediation::palette::kMark);
      columns += light;
    }
    return columns;
  };
  EXPECT_GT(lightColumns(232, 312), 20) << "the name fills its room";
  EXPECT_EQ(lightColumns(313, 337), 0) << "and ends inside it";
}

TEST_F(AdOverlayTest, AVideoCoversEverything) {
  overlay.banners.push_back({"b4000000000001", "BidNet", {0, 880, 540, 80}, {510, 880, 30, 30}});
  overlay.hasVideo = true;
  overlay.video = {mediation::AdFormat::Rewarded, "b1000000000001", "BidNet", 3.2, 5, 1.8};
  renderer->Render(scene);
  // The third point lies on the banner pushed above, so it shows that the video is drawn over
  // other ads and not just over the scene.
  for (auto [x, y] : {std::pair{5, 500}, {535, 200}, {100, 900}}) {
    EXPECT_TRUE(Is(x, y, mediation::palette::kVideoBackdrop)) << x << ", " << y;
  }
}

}  // namespace
