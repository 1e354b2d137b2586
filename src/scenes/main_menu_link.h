#pragma once

namespace engine {
class Scene;
}

// The main scene menu's way to the classic scene set: "ClassicMenuButton" loads "MainMenu".
void AddClassicMenuButton(engine::Scene& scene);
