#include "scenes/point_lane.h"

#include "classic/point_controller.h"
#include "classic/point_trigger_script.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/interpolator.h"
#include "engine/render/sprite_renderer.h"
#include "game/zhu_zi_script.h"
#include "scenes/classic_art.h"
#include "scenes/main_scene_tuning.h"

namespace {

using namespace main_scene_tuning;

// Pairs enter SpawnTime apart at the pillars' speed; the lane's parent sits half that spacing
// to the right of the pillars' one, so its points come between them.
constexpr float kPillarSpacing = kSpawnTime / 0.02f * 0.05f;
constexpr float kLaneX = kPairsX + kPillarSpacing / 2;
constexpr int kPointOrder = 1;

// The piece the pool moves ("Point"), the picture a bird takes ("coin"), its trigger.
engine::GameObject& BuildPointTemplate(engine::Scene& scene) {
  engine::GameObject& piece = scene.CreateTemplate("Point");
  piece.AddComponent<ZhuZiScript>();
  piece.AddComponent<engine::Interpolator>();  // it moves in physics steps
  engine::GameObject& coin = scene.Create("coin", &piece.transform());
  const engine::Sprite art = classic_art::Sprite("point");
  auto& renderer = coin.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = art;
  renderer.sortingOrder = kPointOrder;
  engine::GameObject& trigger = scene.Create("trigger", &coin.transform());
  auto& box = trigger.AddComponent<engine::BoxCollider2D>();
  box.size = art.worldSize();
  box.SetTrigger(true);
  trigger.AddComponent<PointTriggerScript>();
  return piece;
}

}  // namespace

PointController& BuildPointLane(engine::Scene& scene, GameMananger& gm) {
  engine::GameObject& root = scene.Create("PointController");
  engine::GameObject& pieces = scene.Create("Points", &root.transform());
  pieces.transform().SetLocalPosition({kLaneX, 0, 0});
  auto& lane = root.AddComponent<PointController>();
  lane.ZhuZis = &pieces.transform();
  lane.ZhuZiPrefab = &BuildPointTemplate(scene);
  lane.gm = &gm;
  lane.SpawnTime = kSpawnTime;
  return lane;
}
