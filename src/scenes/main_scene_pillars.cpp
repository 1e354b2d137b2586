// The pillar spawner of the main scene and the pillar pair it clones.
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/interpolator.h"
#include "engine/render/sprite_renderer.h"
#include "game/score_trigger_script.h"
#include "game/zhu_zi_controller.h"
#include "game/zhu_zi_script.h"
#include "scenes/main_scene_art.h"
#include "scenes/main_scene_parts.h"
#include "scenes/main_scene_tuning.h"

namespace {

using namespace main_scene_tuning;

constexpr float kScoreTriggerWidth = 0.1f;

// A pillar's picture above (UP) or below the gap, its head towards the gap.
void AddPillarPicture(engine::Scene& scene, engine::GameObject& pair, bool up) {
  const engine::Sprite sprite = main_scene_art::Sprite("pillar");
  // The picture is placed by its centre, so half its height is needed to put an edge on the gap.
  const float half = sprite.worldSize().y / 2;
  engine::GameObject& picture = scene.Create(up ? "top" : "bottom", &pair.transform());
  // With the gap of 2.5 the inner edges lie at y 1.25 and -1.25. A picture 5 units high would have
  // its centre at 1.25 + 2.5 = 3.75 for the top one and at -3.75 for the bottom one.
  picture.transform().SetLocalPosition({0, up ? kPillarGap / 2 + half : -kPillarGap / 2 - half, 0});
  // One picture serves both pillars; the half turn points the upper one's head down.
  if (up) picture.transform().SetLocalRotation(180);
  auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
}

// A pillar's trigger, reaching far beyond the screen.
void AddPillarCollider(engine::GameObject& pair, bool up) {
  auto& box = pair.AddComponent<engine::BoxCollider2D>();
  box.size = {kPillarWidth, kPillarReach};
  // The offset is the box's centre: (2.5 + 20) / 2 = 11.25, so the upper box spans y 1.25 to 21.25
  // and starts at the picture's inner edge. The lower box mirrors it.
  box.offset = {0, (up ? 1 : -1) * (kPillarGap + kPillarReach) / 2};
  box.SetTrigger(true);
}

// Both pillar boxes sit on the pair's root, while the score box has a child object of its own.
// That keeps ScoreTriggerScript on an object whose one collider is the gap.
engine::GameObject& BuildPairTemplate(engine::Scene& scene) {
  engine::GameObject& pair = scene.CreateTemplate("ZhuZi");
  pair.AddComponent<ZhuZiScript>();
  pair.AddComponent<engine::Interpolator>();  // it moves in physics steps
  AddPillarCollider(pair, true);
  AddPillarCollider(pair, false);
  AddPillarPicture(scene, pair, true);
  AddPillarPicture(scene, pair, false);
  engine::GameObject& trigger = scene.Create("scoreTrigger", &pair.transform());
  auto& box = trigger.AddComponent<engine::BoxCollider2D>();
  // As tall as the gap, from y -1.25 to 1.25, so it meets the pillar boxes without overlapping
  // them.
  box.size = {kScoreTriggerWidth, kPillarGap};
  box.SetTrigger(true);
  trigger.AddComponent<ScoreTriggerScript>();
  return pair;
}

}  // namespace

ZhuZiController& BuildPillarSpawner(engine::Scene& scene) {
  engine::GameObject& root = scene.Create("ZhuZiController");
  engine::GameObject& pairs = scene.Create("ZhuZis", &root.transform());
  // The shift puts the entry at local x 5 at world x 3.4. A pillar 1 unit wide then begins at 2.9,
  // just beyond the view's edge at 2.8125.
  pairs.transform().SetLocalPosition({kPairsX, 0, 0});
  auto& spawner = root.AddComponent<ZhuZiController>();
  spawner.ZhuZis = &pairs.transform();
  spawner.ZhuZiPrefab = &BuildPairTemplate(scene);
  spawner.SpawnTime = kSpawnTime;
  return spawner;
}
