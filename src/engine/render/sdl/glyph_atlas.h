#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sdl/text_ink.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A line of text laid out from the letters of a GlyphAtlas: parts of its texture, each drawn at
// AT against the top left corner of the line's box, the ring's parts before the letters'.
struct GlyphRun {
  struct Piece {
    SDL_Rect from;
    SDL_Point at;
    bool ring;
  };
  SDL_Texture* texture = nullptr;
  std::uint32_t ink = 0, ring = 0;  // 0xAARRGGBB: the letters' colour and the ring's
  std::vector<Piece> pieces;
};

// The letters of one font size, weight and ring width, each drawn once, white, into one texture
// (its ring and its letters apart), and lines laid out from them: a text that changes (a score,
// a clock) then needs no drawing and no texture of its own, only the letters not seen before.
// For a renderer on a graphics driver: there the pieces of a line are drawn at once, where SDL's
// software renderer would blend each one apart in the colours of the ring and the letters.
class GlyphAtlas {
 public:
  GlyphAtlas(SDL_Renderer* renderer, int ring);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  // UTF8 as one line of FONT, laid out as the font lays it out whole (by each letter's advance
  // and the font's kerning: no ligatures, no joined or right-to-left scripts): its pieces into
  // RUN, and the WIDTH and HEIGHT of its box. False when a letter cannot be had (the texture is
  // full, or the font has no such letter) or UTF8 is not a single line.
  bool Lay(TTF_Font* font, const std::string& utf8, GlyphRun& run, int& width, int& height);

 private:
  struct Part {
    SDL_Rect from{};  // empty: nothing to draw
    SDL_Point at{};   // against the pen's place on the line
  };
  struct Glyph {
    int advance = 0;
    int left = 0, width = 0, height = 0;  // of the letter drawn by itself, against the pen
    Part ring, letters;
  };
  struct Placed {
    const Glyph* glyph;
    int x;
  };
  const Glyph* Find(TTF_Font* font, std::uint32_t letter);
  bool Draw(TTF_Font* font, std::uint32_t letter, Glyph& glyph);
  // The inked SURFACE into the texture: its place there into PART; false when it is full.
  bool Keep(SDL_Surface* surface, SDL_Point at, int shift, Part& part);
  bool KeepInked(SDL_Surface* drawn, const TextInk& ink, int shift, Part& part);
  bool MakeTexture(int shelfHeight);

  SDL_Renderer* renderer_;
  int ring_;
  int overhang_ = -1;  // not known yet
  SDL_Texture* texture_ = nullptr;
  int shelfHeight_ = 0;
  SDL_Point free_{};  // where the next part goes: on the shelf at Y, from X on
  bool full_ = false;  // no room for another letter
  // Room for them all is taken at once, so that no letter allocates in a frame later; pointers
  // to them stay good.
  std::vector<Glyph> glyphs_;
  std::vector<std::pair<std::uint32_t, std::size_t>> byLetter_;  // sorted: the letter's glyph
  std::vector<Placed> placed_;                                   // the line being laid out
  std::vector<float> inkScratch_;
};

// RUN with its box's top left corner at TOP_LEFT, tinted.
void DrawGlyphRun(SDL_Renderer* renderer, const GlyphRun& run, SDL_FPoint topLeft, SDL_Color tint);

}  // namespace engine
