#pragma once
#include "engine/core/math.h"

// The playing feel of the main scene. The camera shows 10 units of height (orthographic size
// 5) and 5.625 units of width at the 540 x 960 reference screen.
namespace main_scene_tuning {

constexpr float kViewHalfWidth = 2.8125f;
constexpr int kBirdSlots = 4;

// Birds: a flap gives (0, 6); gravity 9.81 x 1.8 makes a flap rise about 1 unit in 0.34 s.
constexpr float kBirdGravityScale = 1.8f;
constexpr float kBirdTilt = 4;  // degrees per unit of vertical speed
constexpr float kBirdStartY = 0.5f;
// 0.75 units apart: the 0.71-unit pictures of four birds at rest do not overlap.
constexpr float kBirdStartX[kBirdSlots] = {-1.6f, -0.85f, -0.1f, 0.65f};
constexpr engine::Vector2 kBirdBox{0.56f, 0.4f};  // a little inside the 0.71 x 0.5 picture

// Pillars: the gap is about six birds high; a pair every 1.5 s sets pairs 3.75 units apart at
// 0.05 units per 0.02 s step. Their parent sits so that the entry (local x 5) is just off the
// right edge and the stop (local x -5) past the left one.
constexpr float kPillarGap = 2.5f;
constexpr float kPillarWidth = 1.0f;
constexpr float kPillarReach = 20;  // collider height: no flying over a pillar
constexpr float kSpawnTime = 1.5f;
constexpr float kPairsX = -1.6f;

// Ground: its top at -3.75; its texture slides at the pillars' speed (2.5 units per second
// over a 5.625-unit quad), which is also how fast a bird dead on it slides away.
constexpr float kGroundTop = -3.75f;
constexpr float kGroundHeight = 1.25f;
constexpr float kGroundScroll = 2.5f / (2 * kViewHalfWidth);
constexpr float kBackgroundScroll = 0.02f;

// Drifting clouds: a step per frame, back to the start once past the left edge.
constexpr float kCloudStep = -0.006f;
constexpr float kCloudLoopX = -3.5f;

// Collision layers: birds touch neither each other nor the sound button.
constexpr int kBirdLayer = 8;
constexpr int kButtonLayer = 5;

}  // namespace main_scene_tuning
