#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Scene;
}

// The state of a run as JSON: the clock, the master volume, the preferences,
// the ads and every object of SCENE in creation order with its transform and
// the state of its main components.
nlohmann::json StateDump(const engine::Scene& scene);
// Writes StateDump(SCENE) to PATH atomically; false with the PROBLEM.
bool WriteStateDump(const engine::Scene& scene, const std::string& path, std::string& problem);
