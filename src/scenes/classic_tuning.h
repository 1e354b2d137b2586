#pragma once
#include "engine/core/math.h"

// The playing feel of the classic level. Its camera shows 12 units of height (orthographic size
// 6) and 6.75 units of width at the 540 x 960 reference screen; obstacle sets enter at x 7.5.
namespace classic_tuning {

constexpr float kViewHalfHeight = 6;
constexpr float kViewHalfWidth = 3.375f;

// A jump: the force of 200 over one 0.02 s step gives 0.8 units of mass 5 units a second up;
// at 1.5 g that rises about 0.85 units.
constexpr float kPlayerMass = 0.8f;
constexpr float kPlayerGravityScale = 1.5f;
constexpr engine::Vector3 kPlayerStart{-1.5f, 0.5f, 0};
constexpr engine::Vector2 kPlayerBox{0.5f, 0.45f};  // a little inside the 0.67 x 0.58 picture

// An obstacle set: two columns a gap apart with the score gate between them.
constexpr float kGap = 3.2f;
constexpr float kColumnWidth = 1;
constexpr float kColumnReach = 20;  // collider height: no flying over a column
constexpr float kGateWidth = 0.2f;

// The ground strip at the bottom of the view ends the game too.
constexpr float kGroundHeight = 1;

// Layers: the world (player, obstacles, ground) is on the layer that the tap test passes
// through, so only the buttons stop a jump; the player does not bump into the sound button.
constexpr int kWorldLayer = 2;
constexpr int kButtonLayer = 5;

}  // namespace classic_tuning
