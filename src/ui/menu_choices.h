#pragma once
#include <vector>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

class GameMananger;

// Shows on the menu what is chosen: a mark at the button of the chosen player count, or at the
// voice button in voice mode; and on the player-count button of each controller slot
// a light while a controller holds it, so that players see who steers which bird.
class MenuChoices : public engine::Cloneable<MenuChoices> {
 public:
  GameMananger* gameMananger = nullptr;
  std::vector<engine::GameObject*> countMarks;  // at the buttons of 1, 2, ... players
  engine::GameObject* voiceMark = nullptr;
  std::vector<engine::GameObject*> padLights;  // on the buttons of 1, 2, ... players

  void LateUpdate() override;
};
