#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

class BackgroundScroller;
class BirdFly;
class GameMananger;
class ZhuZiController;

// The pieces the main scene's builder wires to its controller.
struct MainWorld {
  ZhuZiController* spawner = nullptr;
  std::vector<BirdFly*> birds;
};

struct MainScreens {
  engine::GameObject* canvas = nullptr;
  engine::GameObject* mainPanel = nullptr;
  engine::GameObject* tut = nullptr;
  engine::GameObject* score = nullptr;
  engine::GameObject* overPanel = nullptr;
  engine::Text* scoreText = nullptr;
  engine::Text* nowScoreText = nullptr;
  engine::Text* bestScoreText = nullptr;
  engine::Text* infomationText = nullptr;
  engine::GameObject* NewScore = nullptr;
  engine::Image* Medal = nullptr;
  engine::Text* WinnerText = nullptr;
  std::vector<engine::Text*> playerScoreTexts;
  engine::GameObject* ReplayButton = nullptr;
  engine::GameObject* ContinueButton = nullptr;
  engine::GameObject* replayMark = nullptr;
};

// The spawner with its pair template; the four bird slots in list order.
ZhuZiController& BuildPillarSpawner(engine::Scene& scene);
std::vector<BirdFly*> BuildBirds(engine::Scene& scene);

// The sound toggle at world point AT, on the button layer above the world.
void BuildSoundButton(engine::Scene& scene, engine::Vector2 at);
// Camera, scenery, pillars, ground, the bird slots and the sound button.
MainWorld BuildMainWorld(engine::Scene& scene);
// The canvas with the menu, the tap hint, the score, the game-over panel and the status line;
// the buttons call GM.
MainScreens BuildMainScreens(engine::Scene& scene, GameMananger& gm);
