#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sdl/font_finder.h"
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

  // The place of the LINE's ink, its size and its pixels as drawn.
  std::vector<std::uint32_t> Look(const TextTextures::Line& line) {
    std::vector<std::uint32_t> look{std::uint32_t(line.left), std::uint32_t(line.top), std::uint32_t(line.height),
                                    std::uint32_t(line.ink.width), std::uint32_t(line.ink.height)};
    SDL_FillRect(surface, nullptr, 0);
    SDL_SetTextureBlendMode(line.ink.texture, SDL_BLENDMODE_NONE);
    SDL_Rect all{0, 0, line.ink.width, line.ink.height};
    SDL_RenderCopy(sdl, line.ink.texture, &all, &all);
    SDL_RenderFlush(sdl);
    for (int y = 0; y < line.ink.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
      look.insert(look.end(), row, row + line.ink.width);
    }
    return look;
  }

  // The text as the font's own wrapping lays it out in STYLE, then inked: the place and the look
  // that Look gives.
  std::vector<std::uint32_t> Wrapped(const std::string& text, const TextTextures::Style& style) {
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
    std::vector<std::uint32_t> look = Look(line);
    look.push_back(static_cast<std::uint32_t>(line.width));
    SDL_DestroyTexture(line.ink.texture);
    SDL_FreeSurface(inked);
    SDL_FreeSurface(glyphs);
    TTF_CloseFont(font);
    return look;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
};

}  // namespace

// A text looks the same whatever was drawn before it, in whichever frame: at first a size shares
// the font with the others, drawn again later it has a font of its own.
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
    alone.push_back(Look(line));
  }
  TextTextures texts2(sdl);
  std::string problem;
  ASSERT_TRUE(texts2.Open(problem)) << problem;
  for (int frame = 0; frame < 3; ++frame) {  // the shared font, then each size's own
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const std::string text = texts[i].first + std::string(frame, ' ');  // new texts, the same ink
      EXPECT_EQ(Look(texts2.Get(text, texts[i].second)), alone[i]) << text << " in frame " << frame;
    }
    texts2.EndFrame();
  }
}

// A text is laid out and drawn just as the font's own wrapping lays it out, to the pixel, in every
// alignment and width: one line by itself (the box's empty rest not drawn), more by the font.
TEST_F(TextTexturesTest, ATextIsLaidOutAsTheFontWrapsIt) {
  TextTextures texts(sdl);
  std::string problem;
  ASSERT_TRUE(texts.Open(problem)) << problem;
  for (const char* text : {"P4 37", "开始 Play", "1P", "点击屏幕飞起来 Tap to fly", "two\nlines"}) {
    for (auto alignment : {engine::TextAlignment::MiddleLeft, engine::TextAlignment::MiddleCenter,
                           engine::TextAlignment::MiddleRight}) {
      for (int wrap : {0, 95, 96, 501}) {  // the widest line is wider than 95
        TextTextures::Style style;
        style.pixelSize = 24, style.wrapWidth = wrap, style.alignment = alignment;
        style.ink = {0xffffffff, 0xff000000, 2};
        TextTextures::Line line = texts.Get(text, style);
        ASSERT_TRUE(line);
        std::vector<std::uint32_t> look = Look(line);
        look.push_back(static_cast<std::uint32_t>(line.width));
        EXPECT_EQ(look, Wrapped(text, style)) << text << " aligned " << static_cast<int>(alignment) << " in " << wrap;
      }
    }
  }
}
