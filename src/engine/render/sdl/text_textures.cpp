/*
 * Turns strings into something to draw, either one texture for the whole text or a run of letters
 * from a glyph atlas, and caches the result by text and style. Get calls Make only on a miss; Make
 * picks a font, tries a run where it can, and otherwise renders and inks the text as a whole.
 * Nothing comes back before Open has succeeded. EndFrame moves the frame count on, which ages the
 * entries and decides when a size may get a font of its own.
 */
#include "engine/render/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>

#include "engine/core/log.h"
#include "engine/render/sdl/font_finder.h"

namespace engine {
namespace {

constexpr long long kKeepFrames = 120;

int WrappedAlign(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperLeft: case TextAlignment::MiddleLeft: case TextAlignment::LowerLeft:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_CENTER;
  }
}

constexpr std::size_t kMaxSpare = 32;
constexpr std::size_t kMaxSizes = 12;  // sizes and weights known at once; the game uses fewer

// A line WIDTH wide in the box the font would lay it out in when wrapping at WRAP (0: none): as
// wide as WRAP, unless it aligns left, the line at OFFSET in it.
void PlaceInBox(int width, int wrap, TextAlignment alignment, int& boxWidth, int& offset) {
  boxWidth = width, offset = 0;
  if (wrap <= 0) return;
  switch (WrappedAlign(alignment)) {
    case TTF_WRAPPED_ALIGN_LEFT: break;
    case TTF_WRAPPED_ALIGN_RIGHT: boxWidth = wrap, offset = wrap - width; break;
    // The halves are taken separately, which matters for odd widths: 51 in 200 gives 100 - 25 =
    // 75, whereas (200 - 51) / 2 would be 74.
    default: boxWidth = wrap, offset = wrap / 2 - width / 2; break;
  }
}

// UTF8 drawn as one line, as the font's wrapping would lay it out, or null when it is more: it
// breaks a line, or is wider than WRAP (0: no limit). Placed in its box (PlaceInBox); the box's
// empty rest is not drawn here (its pixels, as wide as a label, would all be looked at again and
// again).
SDL_Surface* OneLine(TTF_Font* font, const std::string& utf8, int wrap, TextAlignment alignment,
                     int& boxWidth, int& offset) {
  if (utf8.find_first_of("\r\n") != std::string::npos) return nullptr;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, utf8.c_str(), {255, 255, 255, 255});
  if (line && wrap > 0 && line->w > wrap) {
    SDL_FreeSurface(line);
    return nullptr;
  }
  PlaceInBox(line ? line->w : 0, wrap, alignment, boxWidth, offset);
  return line;
}

}  // namespace

// Keys that compare equal must hash equal, so a field may enter here only if the comparison looks
// at it too. Overflow just wraps, the arithmetic being unsigned.
std::size_t TextTextures::KeyHash::operator()(const Key& key) const {
  const Style& s = key.style;
  std::size_t h = std::hash<std::string>()(key.text);
  for (std::size_t part : {static_cast<std::size_t>(s.pixelSize), std::size_t{s.bold}, static_cast<std::size_t>(s.wrapWidth),
                           static_cast<std::size_t>(s.alignment), std::size_t{s.ink.ink}, std::size_t{s.ink.outline},
                           static_cast<std::size_t>(s.ink.outlineWidth)}) {
    h = h * 31 + part;
  }
  return h;
}

// Nodes in spare_ need no visit, as EndFrame destroyed their textures before putting them there.
// The fonts have to be closed before TTF_Quit.
TextTextures::~TextTextures() {
  for (auto& [key, entry] : entries_) {
    if (entry.line.ink) SDL_DestroyTexture(entry.line.ink.texture);
  }
  for (const SizedFont& f : fonts_) {
    if (f.font) TTF_CloseFont(f.font);
  }
  if (shared_.font) TTF_CloseFont(shared_.font);
  if (ttfStarted_) TTF_Quit();
}

bool TextTextures::Open(std::string& problem) {
  spare_.reserve(kMaxSpare);
  std::string why;
  std::string path = FindFont(std::getenv(kFontSetting), SystemFontCandidates(), why);
  if (!why.empty()) Log::Error(why);
  if (path.empty()) {
    problem = "no font found; name one with " + std::string(kFontSetting);
    return false;
  }
  if (TTF_Init() != 0) {
    problem = TTF_GetError();
    return false;
  }
  ttfStarted_ = true;
  if (!fontFile_.Open(path, problem)) return false;
  TTF_Font* font = fontFile_.OpenSize(Style{}.pixelSize);
  if (!font) {
    problem = "cannot open the font " + path + ": " + TTF_GetError();
    return false;
  }
  shared_ = {Style{}.pixelSize, false, font, 0};
  fonts_.reserve(kMaxSizes);
  letters_.reserve(kMaxSizes);
  return true;
}

// A size and weight new to the list only gets a place, and the shared font draws the text. Its own
// font is opened when another uncached text needs it in a later frame: noted in frame 5, it is
// opened in frame 6 at the earliest. A size used for a single lasting label therefore costs no
// font.
TTF_Font* TextTextures::FontFor(const Style& style) {
  auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const SizedFont& f) {
    return f.pixelSize == style.pixelSize && f.bold == style.bold;
  });
  if (found == fonts_.end()) {
    NewPlace() = {style.pixelSize, style.bold, nullptr, frame_};
    return Shared(style);
  }
  if (!found->font && found->lastUsed < frame_) {
    found->font = fontFile_.OpenSize(style.pixelSize);
    if (!found->font) {
      Log::Error("cannot open the font " + fontFile_.path() + " in size " + std::to_string(style.pixelSize) +
                 ": " + TTF_GetError());
      // No frame count exceeds this, so the opening is not tried again; NewPlace, which takes the
      // smallest value, reuses this place last.
      found->lastUsed = std::numeric_limits<long long>::max();  // the shared font draws it
    } else {
      TTF_SetFontStyle(found->font, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
  }
  if (!found->font) return Shared(style);
  found->lastUsed = frame_;
  return found->font;
}

// Changes size and weight only when they differ, because SDL_ttf drops its cached glyphs on a
// change. The returned font keeps them only until a call with another style.
TTF_Font* TextTextures::Shared(const Style& style) {
  if (shared_.pixelSize != style.pixelSize) TTF_SetFontSize(shared_.font, style.pixelSize);
  if (shared_.bold != style.bold) TTF_SetFontStyle(shared_.font, style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  shared_.pixelSize = style.pixelSize;
  shared_.bold = style.bold;
  return shared_.font;
}

// When the list is full, the place returned still holds its old values, with a font already
// closed; the caller must overwrite it at once.
TextTextures::SizedFont& TextTextures::NewPlace() {
  if (fonts_.size() < kMaxSizes) return fonts_.emplace_back();
  auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const SizedFont& a, const SizedFont& b) {
    return a.lastUsed < b.lastUsed;
  });
  if (oldest->font) TTF_CloseFont(oldest->font);
  return *oldest;
}

TextTextures::Line TextTextures::Get(const std::string& utf8, const Style& style) {
  if (utf8.empty() || !shared_.font || style.pixelSize <= 0) return {};
  probe_.text.assign(utf8);
  probe_.style = style;
  auto found = entries_.find(probe_);
  if (found == entries_.end()) {
    if (spare_.empty()) {
      found = entries_.emplace(probe_, Entry{}).first;
    } else {
      Entries::node_type node = std::move(spare_.back());
      spare_.pop_back();
      node.key() = probe_;
      found = entries_.insert(std::move(node)).position;
    }
    Make(utf8, style, found->second);
  }
  found->second.lastUsed = frame_;
  return found->second.line;
}

void TextTextures::Make(const std::string& utf8, const Style& style, Entry& entry) {
  // A reused node still carries the handle of a destroyed texture, which an early return below
  // would otherwise hand out.
  entry.line = {};
  TTF_Font* font = FontFor(style);
  if (!software_ && font != shared_.font && MakeRun(font, utf8, style, entry)) return;
  int boxWidth = 0, offset = 0;
  SDL_Surface* glyphs = OneLine(font, utf8, style.wrapWidth, style.alignment, boxWidth, offset);
  if (!glyphs) {
    // Set each time, as texts of different alignments share a font.
    TTF_SetFontWrappedAlign(font, WrappedAlign(style.alignment));
    glyphs = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), {255, 255, 255, 255},
                                            static_cast<Uint32>(std::max(0, style.wrapWidth)));
    if (!glyphs) return;
    boxWidth = glyphs->w;
  }
  SDL_Point at{};
  SDL_Surface* inked = InkText(glyphs, style.ink, at, inkScratch_);
  // Stored before looking at inked, so a text of spaces alone keeps its box though it has no
  // texture. With a ring the place can be negative: letters starting at column 0 with a ring of 2
  // give at.x = -2.
  entry.line = {{}, boxWidth, glyphs->h, at.x + offset, at.y};
  SDL_FreeSurface(glyphs);
  if (!inked) return;
  entry.line.ink = {SDL_CreateTextureFromSurface(renderer_, inked), inked->w, inked->h, false};
  SDL_FreeSurface(inked);
}

// Placed in the box as OneLine places a line that fits.
bool TextTextures::MakeRun(TTF_Font* font, const std::string& utf8, const Style& style, Entry& entry) {
  GlyphAtlas* atlas = AtlasFor(style);
  int width = 0, height = 0;
  if (!atlas || !atlas->Lay(font, utf8, entry.run, width, height)) return false;
  if (style.wrapWidth > 0 && width > style.wrapWidth) return false;
  int boxWidth = 0, offset = 0;
  PlaceInBox(width, style.wrapWidth, style.alignment, boxWidth, offset);
  for (GlyphRun::Piece& piece : entry.run.pieces) piece.at.x += offset;
  entry.run.ink = style.ink.ink;
  entry.run.ring = style.ink.outline;
  entry.line = {{}, boxWidth, height, 0, 0, &entry.run};
  return true;
}

// Keeps one atlas for each size, weight and ring width; colours are not part of the key and travel
// with the run. A see-through outline counts as ring 0. Atlases are not evicted: once the list is
// full, null sends a new combination back to Make, which renders the text whole.
GlyphAtlas* TextTextures::AtlasFor(const Style& style) {
  const int ring = RingWidth(style.ink);
  for (Letters& letters : letters_) {
    if (letters.pixelSize == style.pixelSize && letters.bold == style.bold && letters.ring == ring) {
      return letters.atlas.get();
    }
  }
  if (letters_.size() == kMaxSizes) return nullptr;
  auto atlas = std::make_unique<GlyphAtlas>(renderer_, ring);
  return letters_.emplace_back(Letters{style.pixelSize, style.bold, ring, std::move(atlas)}).atlas.get();
}

void TextTextures::EndFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    // A text last used in frame 10 stays while frame_ is at most 130 and goes when it reaches 131.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.line.ink) SDL_DestroyTexture(it->second.line.ink.texture);
      if (spare_.size() < kMaxSpare) {
        spare_.push_back(entries_.extract(it));
      } else {
        entries_.erase(it);
      }
    }
    it = next;
  }
}

}  // namespace engine
