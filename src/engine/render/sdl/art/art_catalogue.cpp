/*
 * Maps sprite names to the functions that draw them and to their sizes. One table, built on first
 * use, answers every query: PictureNames lists it in order, NaturalSize reads a size without
 * drawing, and DrawPicture runs the drawing function anew on each call. Lookup is a linear search
 * for the exact name.
 */
#include "engine/render/sdl/art/art_catalogue.h"

#include <functional>

#include "engine/render/sdl/art/classic_drawings.h"
#include "engine/render/sdl/art/drawings.h"

namespace engine::art {
namespace {

struct Entry {
  std::string name;
  PictureSize size;
  std::function<Picture()> draw;
};

// The size is given here apart from the drawing function, so it must be kept equal to the size of
// the picture which that function returns; NaturalSize reports this one.
std::vector<Entry> MakeEntries() {
  std::vector<Entry> entries;
  for (int c = 0; c < kBirdColours; ++c) {
    for (int f = 0; f < kWingFrames; ++f) {
      // The colour and frame are captured by value because the function runs long after the loop
      // has ended.
      entries.push_back({"bird" + std::to_string(c) + "_" + std::to_string(f), {68, 48},
                         [c, f] { return DrawBird(BirdColour(c), f); }});
    }
  }
  entries.push_back({"pillar", {104, 640}, DrawPillar});
  entries.push_back({"background", {270, 480}, DrawBackground});
  entries.push_back({"ground", {540, 120}, DrawGround});
  entries.push_back({"cloud", {160, 80}, DrawCloud});
  entries.push_back({"panel", {400, 240}, DrawPanel});
  entries.push_back({"button", {200, 80}, DrawButton});
  entries.push_back({"sound_on", {64, 64}, [] { return DrawSoundIcon(true); }});
  entries.push_back({"sound_off", {64, 64}, [] { return DrawSoundIcon(false); }});
  entries.push_back({"flame", {48, 64}, DrawFlame});
  entries.push_back({"medal", {88, 88}, DrawMedal});
  entries.push_back({"new_best", {72, 32}, DrawNewBest});
  entries.push_back({"tap_hint", {120, 110}, DrawTapHint});
  entries.push_back({"classic_player", {64, 56}, DrawClassicPlayer});
  entries.push_back({"block", {96, 640}, DrawBlock});
  entries.push_back({"gate", {16, 256}, DrawGate});
  entries.push_back({"point", {40, 40}, DrawPoint});
  entries.push_back({"menu_button", {240, 96}, DrawMenuButton});
  entries.push_back({"score_board", {360, 200}, DrawScoreBoard});
  return entries;
}

// The table does not change once built, so the pointers that FindEntry returns into it stay valid.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = MakeEntries();
  return entries;
}

const Entry* FindEntry(std::string_view name) {
  for (const Entry& e : Entries()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

}  // namespace

Rgba BirdColour(int index) {
  static constexpr Rgba colours[kBirdColours] = {
      {250, 204, 40, 255}, {232, 64, 56, 255}, {52, 128, 232, 255}, {88, 200, 76, 255}};
  // Wraps any index into 0..3, negative ones too: 5 gives 1, and -1 gives (-1 + 4) % 4 = 3.
  return colours[((index % kBirdColours) + kBirdColours) % kBirdColours];
}

const std::vector<std::string>& PictureNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Entry& e : Entries()) all.push_back(e.name);
    return all;
  }();
  return names;
}

std::optional<PictureSize> NaturalSize(std::string_view name) {
  const Entry* e = FindEntry(name);
  return e ? std::optional(e->size) : std::nullopt;
}

std::optional<Picture> DrawPicture(std::string_view name) {
  const Entry* e = FindEntry(name);
  return e ? std::optional(e->draw()) : std::nullopt;
}

}  // namespace engine::art
