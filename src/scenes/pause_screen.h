#pragma once
#include <functional>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GamePause;

// The pause of a running game on CANVAS: the object "PauseButton" at the top left, the hint
// "TapToGoOn" and the GamePause that shows them; ISPLAYING tells when a game runs.
GamePause& BuildPause(engine::Scene& scene, engine::GameObject& canvas,
                      std::function<bool()> isPlaying);
