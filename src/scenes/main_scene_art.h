#pragma once
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

// The pictures and sounds of the main scene, by name. The desktop backend draws and synthesises
// them; world sizes follow from 96 pixels per unit (the 960-pixel screen is 10 units tall).
namespace main_scene_art {

constexpr float kPixelsPerUnit = 96;

engine::Sprite Sprite(const std::string& name);   // an unknown name is no sprite
engine::Sprite Bird(int colour, int wing);        // "bird{colour}_{wing}"
engine::AudioClip Clip(const std::string& name);  // an unknown name is no clip

}  // namespace main_scene_art
