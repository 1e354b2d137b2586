#include <gtest/gtest.h>

#include <SDL.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sdl/art/art_catalogue.h"
#include "engine/render/sdl/font_finder.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "engine/ui/ui_rect.h"
#include "desktop/xvfb_server.h"

using namespace engine;

namespace {

struct Pixel {
  int r, g, b;
};

// The tolerance holds for each channel on its own, not for their sum.
bool Near(Pixel p, int r, int g, int b, int tolerance = 12) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// The renderer drawing into a surface in memory with SDL's software renderer.
class RenderTest : public ::testing::Test {
 protected:
  // Leaves the scene in its build phase, so that a test can add its objects before the first Draw
  // ends it.
  void Open(int width, int height) {
    Screen::SetSize(width, height);
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl) << SDL_GetError();
    renderer = std::make_unique<SdlRenderer>(sdl);
    scene.BeginBuild("t");
    GameObject& eye = scene.Create("camera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& c = eye.AddComponent<Camera>();
    c.orthographicSize = 4.8f;  // 100 pixels a unit on the 960-pixel reference height
    c.backgroundColor = {0, 0, 1, 1};
    camera = &c;
  }
  void SetUp() override { Open(540, 960); }
  // The order matters: the engine's renderer works through the SDL renderer, which in turn draws
  // into the surface, so each goes before what it depends on. The screen size is global and is put
  // back for the next test.
  void TearDown() override {
    scene.Clear();
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
    Screen::SetSize(540, 960);
  }

  SpriteRenderer& Sprite(const std::string& name, Vector3 at, int order = 0) {
    GameObject& o = scene.Create(name);
    o.transform().SetPosition(at);
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    art::PictureSize size = *art::NaturalSize(name);
    r.sprite = {name, {static_cast<float>(size.width), static_cast<float>(size.height)}, 100};
    r.sortingOrder = order;
    return r;
  }
  GameObject& UiObject(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
    GameObject& o = scene.Create(name, parent);
    UiRect& rect = o.AddComponent<UiRect>();
    rect.position = position;
    rect.size = size;
    return o;
  }
  void Draw() {
    if (!scene.isLive()) scene.EndBuild();
    renderer->Render(scene);
  }
  Pixel At(float x, float y) const { return At(surface, x, y); }
  static Pixel At(const SDL_Surface* surface, float x, float y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<int>(y) * surface->pitch;
    const Uint8* p = row + static_cast<int>(x) * 4;
    return {p[0], p[1], p[2]};
  }
  Pixel AtWorld(Vector3 world) const {
    Vector3 s = camera->WorldToScreenPoint(world);
    return At(s.x, s.y);
  }
  // Pixels in RECT brighter than the background.
  int Lit(Rect rect) const {
    int n = 0;
    for (int y = static_cast<int>(rect.y); y < rect.y + rect.height; ++y) {
      for (int x = static_cast<int>(rect.x); x < rect.x + rect.width; ++x) n += At(x, y).r > 128;
    }
    return n;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  Scene scene;
  Camera* camera = nullptr;
};

}  // namespace

TEST_F(RenderTest, SpritesDrawWhereTheCameraSeesThemHigherOrdersOnTop) {
  Sprite("bird2_1", {1, 2, 0});
  Sprite("bird1_1", {-1, -2, 0}, 5);
  Sprite("bird3_1", {-1, -2, 0}, 2);  // made later, but under the red one
  Draw();
  art::Rgba blue = art::BirdColour(2), red = art::BirdColour(1);
  // At 100 pixels a unit from the middle (270, 480), the world point (1, 2) is pixel (370, 280).
  EXPECT_TRUE(Near(AtWorld({1, 2, 0}), blue.r, blue.g, blue.b));
  EXPECT_TRUE(Near(AtWorld({-1, -2, 0}), red.r, red.g, red.b));
  EXPECT_TRUE(Near(AtWorld({2, 0, 0}), 0, 0, 255));  // the camera's background
}

TEST_F(RenderTest, TurnedAndTintedSpritesAndCanvasGroupAlpha) {
  SpriteRenderer& bird = Sprite("bird0_1", {0, 0, 0});
  bird.transform().SetRotation(90);  // nose up: the beak is above the middle now
  bird.color = {1, 0, 0, 1};
  Draw();
  art::Rgba yellow = art::BirdColour(0);
  // The tint multiplies the picture's colour, so only its red is left.
  EXPECT_TRUE(Near(AtWorld({0, 0, 0}), yellow.r, 0, 0));
  // The point 0.3 units from the middle is inside the bird along its length but outside it across.
  // An unturned bird would give the opposite result in both checks.
  EXPECT_FALSE(Near(AtWorld({0, 0.3f, 0}), 0, 0, 255));
  EXPECT_TRUE(Near(AtWorld({0.3f, 0, 0}), 0, 0, 255));

  scene.Create("fade").AddComponent<CanvasGroup>().alpha = 0.5f;
  bird.transform().SetParent(&scene.Find("fade")->transform());
  bird.color = {1, 1, 1, 1};
  Draw();
  Pixel p = AtWorld({0, 0, 0});
  // At half alpha each channel is the mean of the bird's colour and the background (0, 0, 255).
  EXPECT_TRUE(Near(p, yellow.r / 2, yellow.g / 2, (yellow.b + 255) / 2, 16)) << p.r << " " << p.g << " " << p.b;
}

// The quad shows its texture once across and repeats it as the offset scrolls.
TEST_F(RenderTest, QuadTextureOffsetScrollsARepeatingTexture) {
  GameObject& o = scene.Create("ground");
  o.transform().SetPosition({0, -3, 0});
  QuadRenderer& quad = o.AddComponent<QuadRenderer>();
  // 5.4 units are 540 pixels, so one copy of the texture spans the whole window width.
  quad.size = {5.4f, 1.2f};
  quad.material.texture = "ground";
  auto row = [&] {
    std::vector<Pixel> pixels;
    // The extra 0.005 is half a pixel, which puts each sample in the middle of column x.
    for (int x = 0; x < 540; ++x) pixels.push_back(AtWorld({-2.7f + x / 100.0f + 0.005f, -2.55f, 0}));
    return pixels;
  };
  Draw();
  std::vector<Pixel> still = row();
  quad.material.mainTextureOffset = {0.25f, 0};
  Draw();
  std::vector<Pixel> scrolled = row();
  quad.material.mainTextureOffset = {3, 0};  // whole turns show the same
  Draw();
  std::vector<Pixel> turned = row();
  int same = 0, shifted = 0, moved = 0;
  for (int x = 0; x < 540; ++x) {
    // An offset of 0.25 moves the texture by 0.25 * 540 = 135 columns: scrolled column 0 shows
    // still column 135, and column 500 wraps round to 95.
    const Pixel &a = still[(x + 135) % 540], &b = scrolled[x];
    shifted += Near(a, b.r, b.g, b.b, 24);
    // Counts columns that changed, since a texture of one flat colour would pass the shifted check
    // without scrolling.
    moved += !Near(still[x], b.r, b.g, b.b, 24);
    same += Near(still[x], turned[x].r, turned[x].g, turned[x].b, 24);
  }
  EXPECT_GT(shifted, 500);
  EXPECT_GT(moved, 100);
  EXPECT_GT(same, 500);
}

TEST_F(RenderTest, WideWindowsKeepTheAspectWithBlackBars) {
  // SetUp has already opened the usual window, so it is released before a wider one takes its
  // place.
  TearDown();
  Open(1080, 960);
  UiObject("panel", {0, 0}, {540, 960}).AddComponent<Image>().color = {1, 1, 1, 1};
  Draw();
  // The picture keeps its 540 columns in the middle of 1080, leaving bars of 270 on each side.
  // Black also tells a bar from the camera's blue background; column 271 below is just inside the
  // picture.
  EXPECT_TRUE(Near(At(100, 480), 0, 0, 0));
  EXPECT_TRUE(Near(At(1000, 480), 0, 0, 0));
  EXPECT_TRUE(Near(At(540, 480), 255, 255, 255));
  EXPECT_TRUE(Near(At(271, 10), 255, 255, 255));
}

TEST_F(RenderTest, ImagesAndLabelsDrawInUiOrderWithTheirGroupsAlpha) {
  std::string why;
  if (FindFont(nullptr, SystemFontCandidates(), why).empty()) GTEST_SKIP() << "no font on this system";
  ASSERT_TRUE(renderer->OpenFont(why)) << why;
  // UI positions count from the middle with y upwards, so this centre is pixel (270, 480 - 200) =
  // (270, 280), and that of dim is (270, 680).
  GameObject& panel = UiObject("panel", {0, 200}, {400, 240});
  panel.AddComponent<Image>().sprite = {"panel", {400, 240}, 100};
  GameObject& dim = UiObject("dim", {0, -200}, {300, 100});
  dim.AddComponent<CanvasGroup>().alpha = 0.5f;
  dim.AddComponent<Image>().color = {0, 1, 0, 1};
  GameObject& label = UiObject("label", {0, 0}, {300, 80});
  Text& text = label.AddComponent<Text>();
  text.text = "最高分 12";
  text.color = {1, 1, 1, 1};
  text.fontSize = 40;
  Draw();
  EXPECT_TRUE(Near(At(270, 280), 250, 242, 196));   // the middle of the panel picture
  EXPECT_TRUE(Near(At(270, 680), 0, 128, 128, 16)); // half green over the blue background
  // The label covers rows 440 to 520, clear of the panel above and dim below, so the lit pixels
  // counted here are its text alone.
  Rect labelRect = label.GetComponent<UiRect>()->ScreenRect();
  int lit = Lit(labelRect);
  EXPECT_GT(lit, 200);
  // More than half the box lit would mean a filled block rather than letters.
  EXPECT_LT(lit, 300 * 80 / 2);
  // Drawing again with no text shows that nothing of the old label stays behind.
  text.text.clear();
  Draw();
  EXPECT_EQ(Lit(labelRect), 0);
}

TEST_F(RenderTest, WorldTextSitsOnItsPosition) {
  std::string why;
  if (FindFont(nullptr, SystemFontCandidates(), why).empty()) GTEST_SKIP() << "no font on this system";
  ASSERT_TRUE(renderer->OpenFont(why)) << why;
  GameObject& o = scene.Create("words");
  o.transform().SetPosition({-1, 1, 0});
  TextMesh& mesh = o.AddComponent<TextMesh>();
  mesh.text = "+1";
  mesh.size = 0.6f;
  mesh.alignment = TextAlignment::UpperLeft;
  Draw();
  Vector3 at = camera->WorldToScreenPoint({-1, 1, 0});
  EXPECT_GT(Lit({at.x, at.y, 60, 60}), 50);
  // Upper-left alignment puts the text to the right of and below its position, so the box above
  // and to the left stays dark. It stops two pixels short of the corner to allow for soft edges.
  EXPECT_EQ(Lit({at.x - 60, at.y - 60, 58, 58}), 0);
}

// SCENE drawn by SDL's OpenGL renderer in a hidden window on DISPLAY, read back as RGBA rows;
// nothing where there is no OpenGL. In a child process, which leaves the driver's allocations
// behind it unchecked (the leak checker runs at the end of this one). With BEFORE_FRAME, in as many
// frames as it is given, each after BEFORE_FRAME(frame), and with the font.
std::vector<Uint8> DrawnUnderOpenGl(Scene& scene, const std::string& display, int width, int height,
                                    const std::function<void(int)>& beforeFrame = {}, int frames = 1) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    setenv("DISPLAY", display.c_str(), 1);
    SDL_Window* window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                             ? SDL_CreateWindow("fills", 0, 0, width, height, SDL_WINDOW_HIDDEN)
                             : nullptr;
    SDL_Renderer* gl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!gl || SDL_GetRendererInfo(gl, &info) != 0 || std::string(info.name) != "opengl") _exit(0);
    SdlRenderer drawing(gl);
    std::string problem;
    if (beforeFrame && !drawing.OpenFont(problem)) _exit(1);
    for (int frame = 0; frame < frames; ++frame) {
      if (beforeFrame) beforeFrame(frame);
      drawing.Render(scene);
    }
    std::vector<Uint8> pixels(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(gl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) _exit(1);
    std::size_t sent = 0;
    while (sent < pixels.size()) {
      ssize_t n = write(pipeEnds[1], pixels.data() + sent, pixels.size() - sent);
      if (n <= 0) _exit(1);
      sent += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(pipeEnds[1]);
  std::vector<Uint8> pixels;
  Uint8 buffer[65536];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) pixels.insert(pixels.end(), buffer, buffer + n);
  close(pipeEnds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return pixels;
}

// Under OpenGL fills are drawn through a white pixel (one driver program for pictures and fills):
// the colours come out as SDL's own fills give them in software, opaque and blended (the
// driver's blending rounds by up to 2 otherwise than SDL's). A plain quad at the bottom is no
// picture to look up.
TEST_F(RenderTest, FillsUnderOpenGlShowTheColoursOfSoftwareFills) {
  XvfbServer xvfb;
  std::string problem;
  ASSERT_TRUE(xvfb.Start(540, 960, problem)) << problem;
  GameObject& wall = scene.Create("wall");
  wall.transform().SetPosition({-1, 0, 0});
  QuadRenderer& quad = wall.AddComponent<QuadRenderer>();
  quad.size = {2, 2};
  quad.material.color = {0.8f, 0.2f, 0.1f, 1};
  GameObject& veil = UiObject("veil", {0, 0}, {200, 500});
  veil.AddComponent<CanvasGroup>().alpha = 0.4f;
  veil.AddComponent<Image>().color = {0.1f, 0.9f, 0.3f, 1};
  std::vector<std::string> lines;
  int listener = Log::AddListener([&](const std::string& line) { lines.push_back(line); });
  Draw();
  Log::RemoveListener(listener);
  EXPECT_TRUE(lines.empty()) << lines.front();
  std::vector<Uint8> drawn = DrawnUnderOpenGl(scene, xvfb.display(), 540, 960);
  if (drawn.empty()) GTEST_SKIP() << "no OpenGL renderer here";
  ASSERT_EQ(drawn.size(), 540u * 960 * 4);
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormatFrom(drawn.data(), 540, 960, 32, 540 * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
  // The background, the opaque quad, the veil over the background and over the quad.
  for (Vector3 world : {Vector3{2, 3, 0}, Vector3{-1.5f, 0.5f, 0}, Vector3{0.5f, 2, 0}, Vector3{-0.5f, 0.5f, 0}}) {
    Vector3 s = camera->WorldToScreenPoint(world);
    Pixel want = At(s.x, s.y), got = At(shown, s.x, s.y);
    EXPECT_TRUE(Near(got, want.r, want.g, want.b, 2))
        << "at " << s.x << "," << s.y << ": " << got.r << " " << got.g << " " << got.b << " against "
        << want.r << " " << want.g << " " << want.b;
  }
  SDL_FreeSurface(shown);
}

// Under OpenGL a size's new texts are laid out from letters drawn once, ring and letters apart.
// They look as SDL's software renderer draws them whole, within the rounding of both: a bold
// score, labels in each alignment in a box that holds them or one that wraps them, world text
// without a ring, and new letters beyond the room for them.
TEST_F(RenderTest, ChangingTextsUnderOpenGlLookAsInSoftware) {
  std::string why;
  if (FindFont(nullptr, SystemFontCandidates(), why).empty()) GTEST_SKIP() << "no font on this system";
  ASSERT_TRUE(renderer->OpenFont(why)) << why;
  XvfbServer xvfb;
  std::string problem;
  ASSERT_TRUE(xvfb.Start(540, 960, problem)) << problem;
  std::vector<std::pair<Text*, std::string>> labels;  // each with the start of its text
  auto label = [&](Vector2 at, Vector2 size, int fontSize, TextAlignment alignment, const std::string& start) {
    Text& text = UiObject("label", at, size).AddComponent<Text>();
    text.fontSize = fontSize, text.alignment = alignment, text.color = {1, 0.8f, 0.2f, 1};
    text.outline = {0.1f, 0, 0.3f, 1};
    labels.push_back({&text, start});
    return &text;
  };
  label({0, -380}, {300, 120}, 72, TextAlignment::MiddleCenter, "")->bold = true;
  for (int i = 0; i < 3; ++i) {
    const auto alignment = static_cast<TextAlignment>(static_cast<int>(TextAlignment::MiddleLeft) + i);
    label({-170.0f + 170 * i, -250}, {120, 60}, 24, alignment, "P4 ");
    label({-170.0f + 170 * i, -170}, {160, 60}, 24, alignment, "开始 ");
  }
  label({0, -60}, {95, 120}, 24, TextAlignment::MiddleCenter, "点击屏幕飞起来 Tap ");  // wrapped
  Text* many = label({0, 200}, {500, 120}, 64, TextAlignment::MiddleCenter, "");
  labels.pop_back();  // new letters of its own in each frame
  GameObject& words = scene.Create("words");
  words.transform().SetPosition({-1, -3, 0});
  TextMesh& mesh = words.AddComponent<TextMesh>();
  mesh.size = 0.6f;
  constexpr int kFrames = 30;  // the many letters fill their size's texture within them
  const auto change = [&](int frame) {
    for (auto& [text, start] : labels) text->text = start + std::to_string(frame * 47);
    const char32_t letter = 0x4e00 + 2 * static_cast<char32_t>(frame);
    for (char32_t c : {letter, char32_t(letter + 1)}) {
      many->text += {static_cast<char>(0xe0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3f)),
                     static_cast<char>(0x80 | (c & 0x3f))};
    }
    many->text.erase(0, many->text.size() > 12 ? 6 : 0);  // the last four letters
    mesh.text = "+" + std::to_string(frame);
  };
  for (int frame = 0; frame < kFrames; ++frame) {
    change(frame);
    Draw();
  }
  many->text.clear();
  std::vector<Uint8> drawn = DrawnUnderOpenGl(scene, xvfb.display(), 540, 960, change, kFrames);
  if (drawn.empty()) GTEST_SKIP() << "no OpenGL renderer here";
  ASSERT_EQ(drawn.size(), 540u * 960 * 4);
  SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormatFrom(drawn.data(), 540, 960, 32, 540 * 4,
                                                          SDL_PIXELFORMAT_RGBA32);
  int unlike = 0, inked = 0;
  for (int y = 0; y < 960; ++y) {
    for (int x = 0; x < 540; ++x) {
      const Pixel want = At(x, y), got = At(shown, x, y);
      unlike += !Near(got, want.r, want.g, want.b, 4);
      inked += want.r > 128 && want.b < 100;  // the letters' yellow
    }
  }
  EXPECT_EQ(unlike, 0);
  EXPECT_GT(inked, 5000);
  SDL_FreeSurface(shown);
}
