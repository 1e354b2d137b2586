#pragma once
#include "engine/core/math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class PlayerScript;

// The classic level "Classic": a jumping player, obstacle sets drifting in from the right, the
// score, the game-over panel and the rewarded-ad facade that continues the player.
void BuildClassicScene(engine::Scene& scene);
// The menu "MainMenu": the level buttons and the score screen of the level just played.
void BuildMainMenuScene(engine::Scene& scene);
void RegisterClassicScenes();

// The camera with its listener and the sky filling the view (half extents VIEWHALF).
engine::GameObject& BuildClassicCamera(engine::Scene& scene, engine::Vector2 viewHalf);
// Parts of the level, built by their own files.
// The canvas: the ready hint, the game-over panel and the pause.
void BuildClassicScreens(engine::Scene& scene, PlayerScript& player);
void EnsureClassicAds(engine::Scene& scene, PlayerScript& player);  // ad manager and facade
