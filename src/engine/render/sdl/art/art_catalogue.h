#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sdl/art/picture.h"

// The pictures the game draws for itself at start-up, by sprite name: "bird{C}_{F}" (colour C
// 0..3, wing frame F 0..2), "pillar", "background", "ground", "cloud", "panel", "button",
// "sound_on", "sound_off", "flame", "medal", "new_best", "tap_hint".
namespace engine::art {

constexpr int kBirdColours = 4;
constexpr int kWingFrames = 3;

// The body colour of bird INDEX (yellow, red, blue, green); the middle of its sprite shows it.
Rgba BirdColour(int index);

struct PictureSize {
  int width = 0, height = 0;
  bool operator==(const PictureSize&) const = default;
};

const std::vector<std::string>& PictureNames();
std::optional<PictureSize> NaturalSize(std::string_view name);  // nothing for an unknown name
std::optional<Picture> DrawPicture(std::string_view name);

}  // namespace engine::art
