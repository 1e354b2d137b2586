#pragma once

// Registers every scene of the game with engine::SceneManager, under the names scenes load.
void RegisterScenes();
