#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl/font_file.h"
#include "engine/render/sdl/glyph_atlas.h"
#include "engine/render/sdl/quad_drawing.h"
#include "engine/render/sdl/text_ink.h"
#include "engine/ui/text_alignment.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text drawn to textures with one font in every size, in its colours and outline (white unless
// the style says; tinted when drawn), cut to the pixels that show. A text is drawn once and kept
// while it is in use: one not drawn for a while is dropped. Looking a text up allocates nothing,
// and the places of dropped texts are reused for new ones. A size and weight drawn again and
// again has the font opened for it alone, so that it keeps the letters it has drawn: changing the
// size of an opened font throws them all away. Its new texts (a score, a clock) are then laid out
// from letters drawn once into a texture of the size's own, where they fit on one line (unless
// the renderer draws in software).
class TextTextures {
 public:
  // A text: its texture, placed LEFT, TOP from the top left corner of the text's box, WIDTH x
  // HEIGHT (an outline reaches beyond the box); or, for a size whose texts change, its RUN of
  // letters drawn once. Neither for empty text or without a font.
  struct Line {
    TextureInfo ink;
    int width = 0, height = 0;
    int left = 0, top = 0;
    const GlyphRun* run = nullptr;
    explicit operator bool() const { return ink || run; }
  };
  struct Style {
    int pixelSize = 16;
    bool bold = false;
    int wrapWidth = 0;  // pixels; 0 wraps only at line breaks
    TextAlignment alignment = TextAlignment::MiddleCenter;  // of wrapped lines
    TextInk ink;
    bool operator==(const Style&) const = default;
  };

  explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer), software_(InSoftware(renderer)) {}
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;
  ~TextTextures();

  // Opens the font (see FindFont); false with the PROBLEM, and texts then draw as nothing.
  bool Open(std::string& problem);
  Line Get(const std::string& utf8, const Style& style);
  // After each frame: drops the texts that were not drawn in the last few frames.
  void EndFrame();

 private:
  struct Entry {
    Line line;
    GlyphRun run;  // what the line's run points at
    long long lastUsed = 0;
  };
  struct Key {
    std::string text;
    Style style;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  using Entries = std::unordered_map<Key, Entry, KeyHash>;
  struct Letters {  // the atlas of a size, weight and ring
    int pixelSize;
    bool bold;
    int ring;
    std::unique_ptr<GlyphAtlas> atlas;
  };
  struct SizedFont {
    int pixelSize;
    bool bold;
    TTF_Font* font;      // its own; null while the shared font draws it
    long long lastUsed;  // the frame; while the shared font draws it, the first
  };
  void Make(const std::string& utf8, const Style& style, Entry& entry);
  // The text as a run of FONT's letters, as Make would lay it out whole; false when it cannot be.
  bool MakeRun(TTF_Font* font, const std::string& utf8, const Style& style, Entry& entry);
  GlyphAtlas* AtlasFor(const Style& style);
  // The font for STYLE. A size and weight is drawn with the shared font at first; drawn again in
  // a later frame (a score, a clock), it gets a font of its own that keeps its letters.
  TTF_Font* FontFor(const Style& style);
  TTF_Font* Shared(const Style& style);
  // A place for a new size and weight: the one used least lately goes when all are taken.
  SizedFont& NewPlace();

  SDL_Renderer* renderer_;
  bool software_;  // no runs of letters: each text whole is the quicker way to draw it there
  FontFile fontFile_;  // what the fonts read: they are closed before it goes
  SizedFont shared_{};
  std::vector<SizedFont> fonts_;
  std::vector<Letters> letters_;
  bool ttfStarted_ = false;
  long long frame_ = 0;
  Entries entries_;
  Key probe_;                               // the key looked up, its text's room reused
  std::vector<Entries::node_type> spare_;  // the entries of dropped texts
  std::vector<float> inkScratch_;
};

}  // namespace engine
