#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// Colours given as 0xAARRGGBB.
struct TextInk {
  std::uint32_t ink = 0xffffffff;  // the letters
  std::uint32_t outline = 0;       // a ring around them, OUTLINE_WIDTH pixels out, if any
  int outlineWidth = 0;
  bool operator==(const TextInk&) const = default;
};

// How far out INK's ring reaches: none when it is see-through.
inline int RingWidth(const TextInk& ink) { return ink.outline >> 24 ? std::max(0, ink.outlineWidth) : 0; }

// The letters of GLYPHS (white, their coverage in alpha; ARGB8888) in INK's colours with its
// ring, as if the ring were drawn eight times shifted (across, up and down, and diagonally) and
// the letters over it, cut to the pixels that show: a new ARGB8888 surface, and in AT the place
// of its top left corner against GLYPHS. Null when nothing shows. SCRATCH is room for the work,
// kept by the caller: once it has grown, inking allocates nothing of its own.
SDL_Surface* InkText(SDL_Surface* glyphs, const TextInk& ink, SDL_Point& at, std::vector<float>& scratch);

}  // namespace engine
