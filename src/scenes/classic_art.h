#pragma once
#include <string>

#include "engine/render/sprite.h"

// The pictures of the classic scene set, by name, at the main scene's 96 pixels per unit; the
// desktop backend draws them.
namespace classic_art {

engine::Sprite Sprite(const std::string& name);  // an unknown name is no sprite

}  // namespace classic_art
