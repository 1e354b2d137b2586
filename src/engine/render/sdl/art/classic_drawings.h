#pragma once
#include "engine/render/sdl/art/picture.h"

// The classic scene set's pictures, each drawn by code at its natural size.
namespace engine::art {

Picture DrawClassicPlayer();  // 64 x 56, a round flyer facing right
Picture DrawBlock();          // 96 x 640, a stone column, its cap at the top
Picture DrawGate();           // 16 x 256, a string of light beads
Picture DrawPoint();          // 40 x 40, a coin with a star
Picture DrawMenuButton();     // 240 x 96
Picture DrawScoreBoard();     // 360 x 200

}  // namespace engine::art
