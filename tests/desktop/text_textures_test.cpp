#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/sdl/draw_context.h"
#include "engine/render/sdl/font_finder.h"
#include "engine/render/sdl/sprite_textures.h"
#include "engine/render/sdl/text_ink.h"
#include "engine/render/sdl/text_textures.h"

using engine::TextTextures;

namespace {

// Texts drawn by SDL's software renderer into a surface in memory.
class TextTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (engine::FindFont(nullptr, engine::SystemFontCandidates(), why).empty()) GTEST_SKIP() << "no font";
    surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(sdl) << SDL_GetError();
  }
  void TearDown() override {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }

  // The height of the LINE's box and its pixels as drawn from (8, 8) onto clear pixels.
  std::vector<std::uint32_t> Look(const TextTextures::Line& line, TextTextures& texts) {
    std::vector<std::uint32_t> look{std::uint32_t(line.height)};
    SDL_FillRect(surface, nullptr, 0);
    engine::SpriteTextures sprites(sdl);
    engine::DrawText({sdl, sprites, texts}, line, {8, 8}, {255, 255, 255, 255});
    SDL_RenderFlush(sdl);
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      look.insert(look.end(), row, row + surface->w);
    }
    return look;
  }

  // The text as the font's own wrapping lays it out in STYLE, then inked: the look that Look gives,
  // and the box's WIDTH.
  std::vector<std::uint32_t> Wrapped(const std::string& text, const TextTextures::Style& style,
                                     TextTextures& texts, int& width) {
    std::string why;
    TTF_Font* font = TTF_OpenFontIndex(engine::FindFont(nullptr, engine::SystemFontCandidates(), why).c_str(),
                                       style.pixelSize, 0);
    const int align = style.alignment == engine::TextAlignment::MiddleLeft    ? TTF_WRAPPED_ALIGN_LEFT
                      : style.alignment == engine::TextAlignment::MiddleRight ? TTF_WRAPPED_ALIGN_RIGHT
                                                                              : TTF_WRAPPED_ALIGN_CENTER;
    TTF_SetFontWrappedAlign(font, align);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                         static_cast<Uint32>(style.wrapWidth));
    std::vector<float> scratch;
    SDL_Point at{};
    SDL_Surface* inked = engine::InkText(glyphs, style.ink, at, scratch);
    TextTextures::Line line{{SDL_CreateTextureFromSurface(sdl, inked), inked->w, inked->h}, glyphs->w, glyphs->h, at.x, at.y};
    std::vector<std::uint32_t> look = Look(line, texts);
    width = line.width;
    SDL_DestroyTexture(line.ink.texture);
    SDL_FreeSurface(inked);
    SDL_FreeSurface(glyphs);
    TTF_CloseFont(font);
    return look;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
};

// How many pixels of the looks A and B differ by more than BY in a channel; all when their boxes
// differ. Letters laid out from those drawn once blend the ring and the letters apart, which
// rounds differently by a little.
int Unlike(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int by) {
  if (a.size() != b.size() || a.front() != b.front()) return static_cast<int>(a.size());
  int unlike = 0;
  for (std::size_t i = 1; i < a.size(); ++i) {
    bool near = true;
    for (int shift : {0, 8, 16, 24}) {
      near = near && std::abs(static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff)) <= by;
    }
    unlike += !near;
  }
  return unlike;
}

constexpr int kRounding = 3;

}  // namespace

// A text looks the same whatever was drawn before it, in whichever frame: at first a size shares
// the font with the others, drawn again later it has a font of its own, and is laid out from the
// letters that font drew once (the same to the rounding).
TEST_F(TextTexturesTest, ATextLooksTheSameWhateverSizesWereDrawnBeforeIt) {
  auto style = [](int pixelSize, bool bold, engine::TextInk ink = {}) {
    TextTextures::Style s;
    s.pixelSize = pixelSize, s.bold = bold, s.ink = ink;
    return s;
  };
  const std::vector<std::pair<std::string, TextTextures::Style>> texts = {
      {"12", style(72, true, {0xffffffff, 0xff000000, 3})},
      {"P1 12", style(24, true)},
      {"开始 Play", style(26, true)},
      {"id 0f3a", style(16, false)},
      {"开始 Play", style(26, false)},
  };
  std::vector<std::vector<std::uint32_t>> alone;
  for (const auto& [text, look] : texts) {
    TextTextures own(sdl);
    std::string problem;
    ASSERT_TRUE(own.Open(problem)) << problem;
    TextTextures::Line line = own.Get(text, look);
    ASSERT_TRUE(line) << text;
    alone.push_back(Look(line, own));
  }
  TextTextures texts2(sdl);
  std::string problem;
  ASSERT_TRUE(texts2.Open(problem)) << problem;
  for (int frame = 0; frame < 3; ++frame) {  // the shared font, then each size's own
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string text = texts[i].first + std::string(frame, ' ');  // new texts, the same ink
      const std::vector<std::uint32_t> look = Look(texts2.Get(text, texts[i].second), texts2);
      EXPECT_EQ(Unlike(look, alone[i], frame == 0 ? 0 : kRounding), 0) << text << " in frame " << frame;
    }
    texts2.EndFrame();
  }
}

// A text is laid out and drawn just as the font's own wrapping lays it out, to the pixel, in every
// alignment and width: one line by itself (the box's empty rest not drawn), more by the font. So
// it is, to the rounding, in a later frame, laid out from the letters drawn once where it is one
// line that fits.
TEST_F(TextTexturesTest, ATextIsLaidOutAsTheFontWrapsIt) {
  TextTextures texts(sdl);
  std::string problem;
  ASSERT_TRUE(texts.Open(problem)) << problem;
  for (int frame = 0; frame < 2; ++frame) {
    for (const char* text : {"P4 37", "开始 Play", "1P", "点击屏幕飞起来 Tap to fly", "two\nlines"}) {
      for (auto alignment : {engine::TextAlignment::MiddleLeft, engine::TextAlignment::MiddleCenter,
                             engine::TextAlignment::MiddleRight}) {
        for (int wrap : {0, 95, 96, 501}) {  // the widest line is wider than 95
          TextTextures::Style style;
          style.pixelSize = 24, style.wrapWidth = wrap, style.alignment = alignment;
          style.ink = {0xffffffff, 0xff000000, 2};
          const std::string shown = text + std::string(frame, ' ');  // a new text in the later frame
          TextTextures::Line line = texts.Get(shown, style);
          ASSERT_TRUE(line);
          int width = 0;
          EXPECT_EQ(Unlike(Look(line, texts), Wrapped(shown, style, texts, width), frame == 0 ? 0 : kRounding), 0)
              << shown << " aligned " << static_cast<int>(alignment) << " in " << wrap << " in frame " << frame;
          EXPECT_EQ(line.width, width)
              << shown << " aligned " << static_cast<int>(alignment) << " in " << wrap << " in frame " << frame;
        }
      }
    }
    texts.EndFrame();
  }
}

// A size that has drawn more letters than its texture holds draws its new texts whole, and they
// look the same all the same.
TEST_F(TextTexturesTest, TextsBeyondTheRoomForLettersAreDrawnWhole) {
  TextTextures texts(sdl);
  std::string problem;
  ASSERT_TRUE(texts.Open(problem)) << problem;
  TextTextures::Style style;
  style.pixelSize = 72, style.bold = true, style.ink = {0xffffffff, 0xff000000, 3};
  texts.Get("0", style);
  texts.EndFrame();  // the size has a font of its own from now on
  std::vector<bool> laidOut;
  for (char32_t first = 0x4e00; first < 0x4e00 + 80; first += 2) {  // two new letters a text
    std::string text;
    for (char32_t letter : {first, char32_t(first + 1)}) {
      text += {static_cast<char>(0xe0 | letter >> 12), static_cast<char>(0x80 | (letter >> 6 & 0x3f)),
               static_cast<char>(0x80 | (letter & 0x3f))};
    }
    TextTextures::Line line = texts.Get(text, style);
    laidOut.push_back(line.run != nullptr);
    TextTextures alone(sdl);
    ASSERT_TRUE(alone.Open(problem)) << problem;
    EXPECT_EQ(Unlike(Look(line, texts), Look(alone.Get(text, style), alone), kRounding), 0) << text;
  }
  EXPECT_TRUE(laidOut.front());
  EXPECT_FALSE(laidOut.back());
}
