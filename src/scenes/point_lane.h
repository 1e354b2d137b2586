#pragma once

namespace engine {
class Scene;
}
class GameMananger;
class PointController;

// The main scene's lane of points, half a pillar spacing behind each pair: a bird that takes a
// point scores it. Spawns while a game of GM runs.
PointController& BuildPointLane(engine::Scene& scene, GameMananger& gm);
