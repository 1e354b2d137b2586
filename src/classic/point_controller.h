#pragma once
#include "game/zhu_zi_controller.h"

// A lane of points for the main scene's birds: the pillar spawner's pool and clock over a point
// template, spawning while a game runs. Nothing freezes or parks its pieces; a piece that comes
// round again shows the point a bird took from it on its last run.
class PointController : public ZhuZiController {
 public:
  void FixedUpdate() override;
};
