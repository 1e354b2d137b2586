#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

// The screen pixel (origin top left) at the centre of OBJECT: the centre of its UI rect, else
// of its collider's bounds seen through the main camera. Nothing, with the PROBLEM, when the
// object has neither or no camera shows the world.
std::optional<engine::Vector2> ScreenCentreOf(const engine::GameObject& object,
                                              std::string& problem);
