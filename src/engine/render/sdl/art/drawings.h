#pragma once
#include "engine/render/sdl/art/picture.h"
#include "engine/render/sdl/art/shapes.h"

// The game's pictures, each drawn by code at its natural size.
namespace engine::art {

Picture DrawBird(Rgba body, int wingFrame);  // wing frames 0 (up), 1 (middle), 2 (down)
// The bird of DrawBird painted onto P, its top left corner at AT, SCALE times its size.
void PaintBird(Picture& p, Rgba body, int wingFrame, Point at, float scale);
Picture DrawPillar();                        // the cap at the top; a top pillar is turned over
Picture DrawBackground();                    // repeats seamlessly from left to right
Picture DrawGround();                        // likewise
Picture DrawCloud();
Picture DrawPanel();
Picture DrawButton();
Picture DrawSoundIcon(bool on);
Picture DrawFlame();
Picture DrawMedal();
Picture DrawNewBest();
Picture DrawTapHint();
Picture DrawAppIcon(int size);  // SIZE x SIZE: the desktop's icon of the game

}  // namespace engine::art
