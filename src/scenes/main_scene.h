#pragma once

namespace engine {
class Scene;
}

// The main play scene "Main": menu, birds, pillars, scores; with the script command
// "autopilot on|off".
void BuildMainScene(engine::Scene& scene);
void RegisterMainScene();
