// Bold text keeps the plain text's spacing: its letters are thickened, not set further apart. A
// bold line is wider than the plain one only by its last letter's thickening, at most a tenth of
// the size, however many letters it has; otherwise a bold label laid out for the desktop would
// come out wider in the page, and might wrap there.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/sdl/font_file.h"
#include "engine/render/sdl/font_finder.h"

namespace {

int WidthOf(TTF_Font* font, const char* text, int style) {
  TTF_SetFontStyle(font, style);
  int width = 0;
  EXPECT_EQ(TTF_SizeUTF8(font, text, &width, nullptr), 0) << TTF_GetError();
  return width;
}

TEST(BoldText, IsWiderThanPlainTextByOneLettersThickeningAtMost) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  std::string problem;
  const std::string path =
      engine::FindFont(std::getenv(engine::kFontSetting), engine::SystemFontCandidates(), problem);
  ASSERT_FALSE(path.empty()) << "no font to draw text with " << problem;
  engine::FontFile file;
  ASSERT_TRUE(file.Open(path, problem)) << problem;
  for (int size : {26, 52, 72}) {
    TTF_Font* font = file.OpenSize(size);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (const char* text : {"00", "P1 9", "1115", "继续 Continue"}) {
      const int plain = WidthOf(font, text, TTF_STYLE_NORMAL);
      const int bold = WidthOf(font, text, TTF_STYLE_BOLD);
      EXPECT_GE(bold, plain) << size << " px: " << text;
      EXPECT_LE(bold - plain, size / 10) << size << " px: " << text << " (plain " << plain << ")";
    }
    TTF_CloseFont(font);
  }
  TTF_Quit();
}

}  // namespace
