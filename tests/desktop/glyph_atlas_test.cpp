#include "engine/render/sdl/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sdl/font_finder.h"

using engine::GlyphAtlas;
using engine::GlyphRun;

// A letter the font lacks fails the texts it is in, and only those: the letters of the next
// text still go into the texture, even when the missing one came before any of them.
TEST(GlyphAtlasTest, ALetterTheFontLacksFailsOnlyTheTextsItIsIn) {
  std::string why;
  const std::string path = engine::FindFont(nullptr, engine::SystemFontCandidates(), why);
  if (path.empty()) GTEST_SKIP() << "no font";
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  TTF_Font* font = TTF_OpenFont(path.c_str(), 72);
  ASSERT_TRUE(font) << TTF_GetError();
  constexpr char32_t kLacking = 0x1F600;
  if (TTF_GlyphIsProvided32(font, kLacking)) GTEST_SKIP() << "the font has every letter tried";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  {
    GlyphAtlas atlas(sdl, 2);
    GlyphRun run;
    int width = 0, height = 0;
    EXPECT_FALSE(atlas.Lay(font,
                           "\xF0\x9F\x98\x80"
                           "1",
                           run, width, height));
    ASSERT_TRUE(atlas.Lay(font, "12", run, width, height));
    int fontWidth = 0, fontHeight = 0;
    TTF_SizeUTF8(font, "12", &fontWidth, &fontHeight);
    EXPECT_EQ(width, fontWidth);
    EXPECT_EQ(height, fontHeight);
    EXPECT_EQ(run.pieces.size(), 4u);  // a ring and letters each
    EXPECT_FALSE(atlas.Lay(font, "2\xF0\x9F\x98\x80", run, width, height));
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  TTF_CloseFont(font);
  TTF_Quit();
}
