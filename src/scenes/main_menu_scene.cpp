// The classic menu: the level buttons and the score screen, in world space.
#include <string>

#include "classic/open_level.h"
#include "classic/set_score.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text_mesh.h"
#include "scenes/classic_art.h"
#include "scenes/classic_scene.h"
#include "ui/back_android.h"
#include "ui/camera_aspect.h"

namespace {

constexpr float kViewHalfHeight = 5;
// Half the width of a 540 x 960 screen at this height: 5 x 540 / 960 = 2.8125.
constexpr float kViewHalfWidth = 2.8125f;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGold{1, 0.86f, 0.4f, 1};
constexpr engine::Color kInk{0.12f, 0.22f, 0.16f, 1};

// Makes a text object placed in world units. With a parent, AT is an offset from the parent; with
// null the object is a root and AT is its world position.
engine::TextMesh& WorldText(engine::Scene& scene, engine::GameObject* parent, const char* name,
                            std::string text, engine::Vector2 at, float size, engine::Color color) {
  engine::GameObject& object = scene.Create(name, parent ? &parent->transform() : nullptr);
  object.transform().SetLocalPosition({at.x, at.y, 0});
  auto& label = object.AddComponent<engine::TextMesh>();
  label.text = std::move(text);
  label.size = size;
  label.color = color;
  // Above the button picture's order of 5, so a caption is not covered by its button.
  label.sortingOrder = 10;
  return label;
}

// One object carries the picture, the collider and the level name, and the caption is its child,
// so moving the button moves all of them.
void BuildLevelButton(engine::Scene& scene, const char* name, const char* level,
                      std::string caption, float y) {
  engine::GameObject& button = scene.Create(name);
  button.transform().SetPosition({0, y, 0});
  const engine::Sprite art = classic_art::Sprite("menu_button");
  auto& renderer = button.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = art;
  renderer.sortingOrder = 5;
  // The collider takes its size from the picture, so a new picture with another size changes both
  // together.
  button.AddComponent<engine::BoxCollider2D>().size = art.worldSize();
  button.AddComponent<OpenLevel>().levelName = level;
  WorldText(scene, &button, "label", std::move(caption), {}, 0.34f, kInk);
}

// The labels are children of the board at y 1.6, so their offsets of ±0.35 put the score at world
// y 1.95 and the best score at 1.25.
void BuildScoreScreen(engine::Scene& scene) {
  engine::GameObject& screen = scene.Create("ScoreScreen");
  screen.transform().SetPosition({0, 1.6f, 0});
  auto& board = screen.AddComponent<engine::SpriteRenderer>();
  board.sprite = classic_art::Sprite("score_board");
  auto& score = screen.AddComponent<SetScore>();
  // Both labels start empty; SetScore gets pointers to them, so they must stay alive as long as it
  // uses them.
  score.scoreLabel = &WorldText(scene, &screen, "scoreLabel", "", {0, 0.35f}, 0.42f, kWhite);
  score.bestScoreLabel =
      &WorldText(scene, &screen, "bestScoreLabel", "", {0, -0.35f}, 0.42f, kGold);
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
  BuildClassicCamera(scene, {kViewHalfWidth, kViewHalfHeight}).AddComponent<CameraAspect>();
  WorldText(scene, nullptr, "title", "飞鸟 Hover Birds", {0, 3.3f}, 0.6f, kWhite);
  BuildScoreScreen(scene);
  // The second string is the level name given to OpenLevel and must match a registered scene name;
  // "Main" is the one RegisterMainScene uses.
  BuildLevelButton(scene, "MainButton", "Main", "多人 Main", -0.8f);
  BuildLevelButton(scene, "ClassicButton", "Classic", "经典 Classic", -2.1f);
  scene.Create("BackAndroid").AddComponent<BackAndroid>().ParentLeveleName = BackAndroid::kQuit;
}
