/*
 * Lays out lines from letters kept in one texture and draws them as batches of textured quads. Lay
 * asks Find for each letter; Find returns the kept glyph or has Draw render it, and KeepInked and
 * Keep put its parts into the texture, shelf by shelf. The texture is made with the first letter,
 * whose height sets that of the shelves. A run borrows the texture, so the atlas must outlive it.
 * Letters are not evicted: once full_ is set, only those already kept can be laid out.
 */
#include "engine/render/sdl/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/utf8_text.h"

namespace engine {
namespace {

constexpr int kTextureSize = 512;  // square: room for the digits and letters of a large score
constexpr int kGap = 1;            // clear texels between parts
constexpr int kBatch = 32;         // pieces handed to the renderer at once
constexpr std::size_t kMaxGlyphs = 512;
constexpr std::size_t kLongLine = 64;  // letters of a line laid out without allocating

Uint8 Scaled(std::uint32_t argb, int shift, Uint8 by) {
  // Adding 127 rounds to the nearest value: 3 scaled by 128 is 384 / 255, about 1.5, and gives 2
  // where plain division would give 1.
  return static_cast<Uint8>((((argb >> shift) & 0xff) * by + 127) / 255);
}

SDL_Color Tinted(std::uint32_t argb, SDL_Color tint) {
  return {Scaled(argb, 16, tint.r), Scaled(argb, 8, tint.g), Scaled(argb, 0, tint.b),
          Scaled(argb, 24, tint.a)};
}

// How much further a letter's metrics move the pen than the font's lines do: a bold that SDL_ttf
// makes by thickening the letters adds to the metrics, but not to lines it lays out with
// harfbuzz. Seen from a line of two noughts against one.
int Overhang(TTF_Font* font) {
  int one = 0, two = 0, height = 0, minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_SizeUTF8(font, "0", &one, &height) != 0 || TTF_SizeUTF8(font, "00", &two, &height) != 0 ||
      TTF_GlyphMetrics32(font, '0', &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return 0;
  }
  // With an advance of 11, "0" 10 wide and "00" 20 wide, the pen would go 1 too far for each
  // letter.
  return advance - (two - one);
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, int ring) : renderer_(renderer), ring_(ring) {
  glyphs_.reserve(kMaxGlyphs);
  byLetter_.reserve(kMaxGlyphs);
  placed_.reserve(kLongLine);
}

GlyphAtlas::~GlyphAtlas() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool GlyphAtlas::MakeTexture(int shelfHeight) {
  if (shelfHeight <= kTextureSize) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 kTextureSize, kTextureSize);
  }
  // A shelf too tall for the texture ends here as well; marking the atlas full keeps later letters
  // from trying again.
  full_ = !texture_;
  if (full_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);  // drawn texel for pixel
  shelfHeight_ = shelfHeight;
  return true;
}

bool GlyphAtlas::Keep(SDL_Surface* surface, SDL_Point at, int shift, Part& part) {
  // A part that does not fit the rest of the shelf starts the next one: at x 500, a part 20 wide
  // would end at 520, past 512. The shelf's height already includes the gap below it.
  if (free_.x + surface->w > kTextureSize) free_ = {0, free_.y + shelfHeight_};
  full_ = free_.y + surface->h > kTextureSize;
  if (full_ || surface->w > kTextureSize) return false;
  SDL_Rect to{free_.x, free_.y, surface->w, surface->h};
  if (SDL_UpdateTexture(texture_, &to, surface->pixels, surface->pitch) != 0) return false;
  free_.x += surface->w + kGap;
  part = {to, {at.x + shift, at.y}};
  return true;
}

// DRAWN in INK into the texture; nothing where nothing of it shows (a space).
bool GlyphAtlas::KeepInked(SDL_Surface* drawn, const TextInk& ink, int shift, Part& part) {
  SDL_Point at{};
  SDL_Surface* inked = InkText(drawn, ink, at, inkScratch_);
  // No ink counts as success: the part stays empty, and Lay adds no piece for it, while the
  // letter's advance still counts.
  if (!inked) return true;
  const bool kept = Keep(inked, at, shift, part);
  SDL_FreeSurface(inked);
  return kept;
}

// The letter drawn by itself is a line of one letter, which the font begins at the letter's
// left edge when that lies left of the pen (MINX < 0): SHIFT puts it back.
bool GlyphAtlas::Draw(TTF_Font* font, std::uint32_t letter, Glyph& glyph) {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (!TTF_GlyphIsProvided32(font, letter) ||
      TTF_GlyphMetrics32(font, letter, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) {
    return false;
  }
  // Measured once, with the first letter drawn, so each call must bring the same font. The floor
  // of 0 keeps a measured value apart from -1, which means unknown.
  if (overhang_ < 0) overhang_ = std::max(0, Overhang(font));
  glyph.advance -= overhang_;
  SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255});
  if (!drawn) return false;
  // Room for the ring above and below the letter, and the gap: a letter 30 high with a ring of 2
  // makes shelves of 35.
  if (!texture_ && !MakeTexture(drawn->h + 2 * ring_ + kGap)) {
    SDL_FreeSurface(drawn);
    return false;
  }
  const int shift = std::min(0, minX);
  glyph.left = shift;
  glyph.width = drawn->w;
  glyph.height = drawn->h;
  // Both parts are inked in white, so the vertex colours alone decide how they look in
  // DrawGlyphRun. Without a ring its part stays empty.
  const bool kept =
      (ring_ == 0 || KeepInked(drawn, {0x00ffffff, 0xffffffff, ring_}, shift, glyph.ring)) &&
      KeepInked(drawn, {0xffffffff, 0, 0}, shift, glyph.letters);
  SDL_FreeSurface(drawn);
  return kept;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(TTF_Font* font, std::uint32_t letter) {
  // Index 0 sorts before any other for the same letter, so lower_bound lands on the letter's entry
  // if there is one.
  const std::pair key{letter, std::size_t{0}};
  auto found = std::lower_bound(byLetter_.begin(), byLetter_.end(), key);
  if (found != byLetter_.end() && found->first == letter) return &glyphs_[found->second];
  if (full_) return nullptr;
  Glyph glyph;
  if (!Draw(font, letter, glyph)) return nullptr;
  // The entry goes in before the glyph is added, while the size is still the new glyph's index.
  byLetter_.insert(std::lower_bound(byLetter_.begin(), byLetter_.end(), key),
                   {letter, glyphs_.size()});
  glyphs_.push_back(glyph);
  // Stopping at the reserved count means push_back does not move the glyphs that placed_ points
  // to.
  full_ = glyphs_.size() == kMaxGlyphs;
  return &glyphs_.back();
}

bool GlyphAtlas::Lay(TTF_Font* font, const std::string& utf8, GlyphRun& run, int& width,
                     int& height) {
  if (utf8.find_first_of("\r\n") != std::string::npos) return false;
  placed_.clear();
  int pen = 0, left = 0, right = 0;
  std::uint32_t previous = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::uint32_t letter = DecodeUtf8(utf8, at);
    const Glyph* glyph = Find(font, letter);
    if (!glyph) return false;
    if (previous) pen += TTF_GetFontKerningSizeGlyphs32(font, previous, letter);
    const int x = pen + glyph->left;
    // The box runs from the leftmost edge to the rightmost, not from the pen's start. Two letters
    // with left -2, width 10 and advance 9, without kerning, span -2 to 8 and 7 to 17: a width of
    // 19.
    left = placed_.empty() ? x : std::min(left, x);
    right = placed_.empty() ? x + glyph->width : std::max(right, x + glyph->width);
    height = glyph->height;
    placed_.push_back({glyph, x});
    pen += glyph->advance;
    previous = letter;
  }
  width = right - left;
  run.texture = texture_;
  run.pieces.clear();
  if (run.pieces.capacity() == 0) run.pieces.reserve(2 * kLongLine);
  // The rings of the whole line go first, so that no letter's ring covers the letter beside it.
  for (bool ring : {true, false}) {
    for (const auto& [glyph, x] : placed_) {
      const Part& part = ring ? glyph->ring : glyph->letters;
      if (part.from.w > 0)
        run.pieces.push_back({part.from, {x - left + part.at.x, part.at.y}, ring});
    }
  }
  return true;
}

void DrawGlyphRun(SDL_Renderer* renderer, const GlyphRun& run, SDL_FPoint topLeft, SDL_Color tint) {
  if (tint.a == 0) return;
  const SDL_Color ring = Tinted(run.ring, tint), ink = Tinted(run.ink, tint);
  SDL_Vertex vertices[kBatch * 4];
  int order[kBatch * 6];
  constexpr float kTexel = 1.0f / kTextureSize;
  int n = 0;
  // Sends the quads gathered so far and starts the arrays again; with none gathered it does
  // nothing, so the last call is harmless for an empty run or a full last batch.
  auto flush = [&] {
    if (n > 0) SDL_RenderGeometry(renderer, run.texture, vertices, 4 * n, order, 6 * n);
    n = 0;
  };
  for (const GlyphRun::Piece& piece : run.pieces) {
    const float x0 = topLeft.x + static_cast<float>(piece.at.x),
                y0 = topLeft.y + static_cast<float>(piece.at.y);
    const float x1 = x0 + static_cast<float>(piece.from.w),
                y1 = y0 + static_cast<float>(piece.from.h);
    // Texture coordinates run from 0 to 1 over the whole texture: texel 128 of 512 becomes 0.25.
    const float s0 = static_cast<float>(piece.from.x) * kTexel,
                t0 = static_cast<float>(piece.from.y) * kTexel;
    const float s1 = static_cast<float>(piece.from.x + piece.from.w) * kTexel;
    const float t1 = static_cast<float>(piece.from.y + piece.from.h) * kTexel;
    const SDL_Color colour = piece.ring ? ring : ink;
    SDL_Vertex* corner = &vertices[4 * n];
    corner[0] = {{x0, y0}, colour, {s0, t0}};
    corner[1] = {{x1, y0}, colour, {s1, t0}};
    corner[2] = {{x1, y1}, colour, {s1, t1}};
    corner[3] = {{x0, y1}, colour, {s0, t1}};
    // Two triangles share the diagonal from corner 0 to corner 2. The quad at n = 3 starts at
    // vertex 12 and uses 12, 13, 14 and 12, 14, 15.
    const int first = 4 * n, quad[] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) order[6 * n + i] = first + quad[i];
    // The arrays hold kBatch quads, so a full batch must go out before the next piece is written.
    if (++n == kBatch) flush();
  }
  flush();
}

}  // namespace engine
