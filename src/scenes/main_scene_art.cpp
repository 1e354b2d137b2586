/*
 * Describes the main scene's art through fixed tables of picture sizes and sound lengths. A lookup
 * scans its table for an exact name and returns a default-constructed value when nothing matches.
 * Bird pictures skip the table, since their names are composed from two numbers and they share one
 * size.
 */
#include "scenes/main_scene_art.h"

#include <array>
#include <string>

namespace main_scene_art {
namespace {

struct Picture {
  const char* name;
  float width, height;  // pixels
  // An entry may override the scale: the pillar's 104 pixels at 104 per unit are one unit wide.
  float pixelsPerUnit = kPixelsPerUnit;
};

// Only the size and scale are used, 68 / 96 = 0.71 by 48 / 96 = 0.5 units; Bird composes the name
// itself.
constexpr Picture kBird{"bird", 68, 48};

// The pillar is drawn 104 pixels wide and shown one unit wide.
constexpr std::array kPictures = {
    Picture{"pillar", 104, 640, 104}, Picture{"background", 540, 960},
    Picture{"ground", 540, 120},      Picture{"cloud", 160, 80},
    Picture{"panel", 400, 240},       Picture{"button", 200, 80},
    Picture{"sound_on", 64, 64},      Picture{"sound_off", 64, 64},
    Picture{"medal", 88, 88},         Picture{"new_best", 72, 32},
    Picture{"tap_hint", 120, 110},
};

struct Sound {
  const char* name;
  float length;  // seconds
};

constexpr std::array kSounds = {
    Sound{"die", 0.5f},     Sound{"hint", 0.3f},   Sound{"point", 0.4f},
    Sound{"swoosh", 0.32f}, Sound{"swing", 0.25f},
};

}  // namespace

engine::Sprite Sprite(const std::string& name) {
  for (const Picture& p : kPictures) {
    if (name == p.name) return {name, {p.width, p.height}, p.pixelsPerUnit};
  }
  return {};
}

// Bird(2, 1) gives "bird2_1". The numbers are not checked, so callers must keep to pictures that
// exist.
engine::Sprite Bird(int colour, int wing) {
  return {"bird" + std::to_string(colour) + "_" + std::to_string(wing),
          {kBird.width, kBird.height},
          kBird.pixelsPerUnit};
}

engine::AudioClip Clip(const std::string& name) {
  for (const Sound& s : kSounds) {
    if (name == s.name) return {name, s.length};
  }
  return {};
}

}  // namespace main_scene_art
