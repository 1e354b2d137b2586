// The world of the classic level: camera, backdrop, ground, player, obstacle sets, score.
#include "scenes/classic_scene.h"

#include "classic/game_manager.h"
#include "classic/player_script.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/interpolator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/scene_manager.h"
#include "engine/ui/text_mesh.h"
#include "game/fire.h"
#include "game/object_move.h"
#include "scenes/classic_art.h"
#include "scenes/classic_tuning.h"
#include "scenes/main_scene_art.h"
#include "scenes/main_scene_parts.h"
#include "ui/back_android.h"

namespace {

using namespace classic_tuning;

// The tap test skips PlayerScript's layer and the world sits on kWorldLayer. The two constants
// live in different headers; if they drifted apart, the player, the columns or the ground could
// catch taps meant as jumps.
static_assert(kWorldLayer == PlayerScript::kIgnoreRaycastLayer);

// A higher order is drawn later. The ground shares the top value with the score, so columns pass
// behind the ground strip and the score stays readable over everything that moves.
enum Order { kBackdropOrder = -10, kObstacleOrder = 0, kPlayerOrder = 10, kTopOrder = 20 };
constexpr engine::Color kDusk{0.30f, 0.36f, 0.55f, 1};

// Returns the renderer so that callers can go on to its material or its game object.
engine::QuadRenderer& Quad(engine::Scene& scene, const char* name, const char* texture,
                           engine::Vector2 size, int order) {
  auto& quad = scene.Create(name).AddComponent<engine::QuadRenderer>();
  quad.size = size;
  quad.material.texture = texture;
  quad.sortingOrder = order;
  return quad;
}

void BuildGround(engine::Scene& scene) {
  auto& ground = Quad(scene, "Ground", "ground", {2 * kViewHalfWidth, kGroundHeight}, kTopOrder);
  engine::GameObject& object = ground.gameObject();
  object.tag = "Finish";
  object.layer = kWorldLayer;
  // The centre lies half the strip's height above the view's lower edge: -6 + 0.5 = -5.5, so the
  // strip covers y -6 to -5.
  object.transform().SetPosition({0, -kViewHalfHeight + kGroundHeight / 2, 0});
  auto& box = object.AddComponent<engine::BoxCollider2D>();
  box.size = {2 * kViewHalfWidth, kGroundHeight};
  // A trigger reports the contact but does not hold the player up.
  box.SetTrigger(true);
}

// A column above (UP) or below the gap: a "Finish" trigger reaching far off screen.
void AddColumn(engine::Scene& scene, engine::GameObject& set, bool up) {
  const engine::Sprite sprite = classic_art::Sprite("block");
  const float half = sprite.worldSize().y / 2, side = up ? 1.0f : -1.0f;
  engine::GameObject& column = scene.Create(up ? "top" : "bottom", &set.transform());
  column.tag = "Finish";
  column.layer = kWorldLayer;
  // The set's origin is the middle of the gap. With a picture 8 units high, half is 4 and the
  // column's centre lies at 1.6 + 4 = 5.6, which puts its inner edge at 1.6, half the gap of 3.2.
  column.transform().SetLocalPosition({0, side * (kGap / 2 + half), 0});
  auto& renderer = column.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.sortingOrder = kObstacleOrder;
  auto& box = column.AddComponent<engine::BoxCollider2D>();
  box.size = {kColumnWidth, kColumnReach};
  // Shifts the long collider outwards until its inner edge meets the picture's. With half = 4 the
  // offset is 10 - 4 = 6, so the box is centred at 5.6 + 6 = 11.6 and reaches from 1.6 to 21.6.
  box.offset = {0, side * (kColumnReach / 2 - half)};
  box.SetTrigger(true);
}

// Builds a template, not an obstacle in play; the scene hands it to GameManager as the pattern for
// its sets. Since the gap is centred on the set's origin, the set's own height decides where the
// opening lies.
engine::GameObject& BuildObstacleSet(engine::Scene& scene) {
  engine::GameObject& set = scene.CreateTemplate("Obstacles");
  set.AddComponent<ObjectMove>();
  set.AddComponent<engine::Interpolator>();  // it moves in physics steps
  AddColumn(scene, set, true);
  AddColumn(scene, set, false);
  engine::GameObject& gate = scene.Create("gate", &set.transform());
  gate.tag = "Score";
  gate.layer = kWorldLayer;
  const engine::Sprite beads = classic_art::Sprite("gate");
  // Stretches the picture to fill the gap: at a height of 0.8 the scale is 3.2 / 0.8 = 4.
  gate.transform().SetLocalScale({1, kGap / beads.worldSize().y, 1});
  auto& renderer = gate.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = beads;
  renderer.sortingOrder = kObstacleOrder;
  auto& box = gate.AddComponent<engine::BoxCollider2D>();
  // The size is in local units and grows with the scale above, so the picture's own height comes
  // out as the full gap. Using kGap here would apply the stretch twice.
  box.size = {kGateWidth, beads.worldSize().y};
  box.SetTrigger(true);
  return set;
}

// The flame is a child of the player, so it moves and turns with it. It starts inactive, and
// PlayerScript gets the pointer to switch it on.
engine::GameObject& BuildFlame(engine::Scene& scene, engine::GameObject& player) {
  engine::GameObject& fire = scene.Create("fire", &player.transform());
  fire.transform().SetLocalPosition({-0.1f, -0.45f, 0});
  fire.transform().SetLocalRotation(180);
  fire.transform().SetLocalScale({0.6f, 0.6f, 1});
  auto& renderer = fire.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = classic_art::Sprite("flame");
  // One below the player's order, so the flame is drawn just behind the bird but still in front of
  // the columns.
  renderer.sortingOrder = kPlayerOrder - 1;
  fire.AddComponent<Fire>();
  fire.SetActive(false);
  return fire;
}

PlayerScript& BuildPlayer(engine::Scene& scene) {
  engine::GameObject& object = scene.Create("Player");
  object.layer = kWorldLayer;
  object.transform().SetPosition(kPlayerStart);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = classic_art::Sprite("classic_player");
  renderer.sortingOrder = kPlayerOrder;
  auto& body = object.AddComponent<engine::Rigidbody2D>();
  object.AddComponent<engine::Interpolator>();
  body.mass = kPlayerMass;
  body.gravityScale = kPlayerGravityScale;
  object.AddComponent<engine::BoxCollider2D>().size = kPlayerBox;
  object.AddComponent<engine::AudioSource>();
  auto& player = object.AddComponent<PlayerScript>();
  // The clip comes from the main scene's art, not from the classic set.
  player.auClip = {main_scene_art::Clip("swing")};
  player.fire = &BuildFlame(scene, object);
  return player;
}

engine::TextMesh& BuildScoreLabel(engine::Scene& scene) {
  engine::GameObject& object = scene.Create("scoreLabel");
  // At 6 - 1.8 = 4.2 the score stands well below the top edge, clear of the sound button at 6 -
  // 0.6 = 5.4.
  object.transform().SetPosition({0, kViewHalfHeight - 1.8f, 0});
  auto& label = object.AddComponent<engine::TextMesh>();
  label.text = "0";
  label.size = 1.1f;
  label.color = {1, 1, 1, 1};
  label.sortingOrder = kTopOrder;
  return label;
}

}  // namespace

void BuildClassicScene(engine::Scene& scene) {
  // Set for a pair of layers and not for single objects, so it also covers obstacle sets created
  // later in play.
  engine::Physics2D::IgnoreLayerCollision(kWorldLayer, kButtonLayer);
  BuildClassicCamera(scene, {kViewHalfWidth, kViewHalfHeight});
  BuildGround(scene);
  auto& gm = scene.Create("GameManager").AddComponent<GameManager>();
  gm.objects = &BuildObstacleSet(scene);
  gm.scoreLabel = &BuildScoreLabel(scene);
  // The player has to exist before the screens and the ads, which both store references to it.
  PlayerScript& player = BuildPlayer(scene);
  BuildSoundButton(scene, {kViewHalfWidth - 0.55f, kViewHalfHeight - 0.6f});
  // The name must match the one that RegisterClassicScenes gives the menu scene.
  scene.Create("BackAndroid").AddComponent<BackAndroid>().ParentLeveleName = "MainMenu";
  BuildClassicScreens(scene, player);
  EnsureClassicAds(scene, player);
}

engine::GameObject& BuildClassicCamera(engine::Scene& scene, engine::Vector2 viewHalf) {
  engine::GameObject& object = scene.Create("Main Camera");
  object.transform().SetPosition({0, 0, -10});
  auto& camera = object.AddComponent<engine::Camera>();
  // An orthographic size is half the visible height, so the half extent goes in undoubled: 6 shows
  // 12 units. The visible width follows from the screen's shape, not from viewHalf.x.
  camera.orthographicSize = viewHalf.y;
  // Shows wherever the sky does not reach, as at the sides of a screen wider than the given view.
  camera.backgroundColor = kDusk;
  object.AddComponent<engine::AudioListener>();
  // The quad takes full sizes, hence twice the half extents: 3.375 by 6 gives 6.75 by 12.
  auto& sky = Quad(scene, "Background", "background", viewHalf * 2, kBackdropOrder);
  sky.material.color = {0.75f, 0.78f, 0.95f, 1};
  return object;
}

// Has to run before either scene is loaded by name. Each entry pairs that name with its builder
// and the pictures wanted first.
void RegisterClassicScenes() {
  // The pictures of their first screens: the backdrop, the bird, the ground and the sound button;
  // the backdrop, the score board and the menu's buttons.
  engine::SceneManager::Register("Classic", BuildClassicScene,
                                 {"background", "classic_player", "ground", "sound_on"});
  engine::SceneManager::Register("MainMenu", BuildMainMenuScene,
                                 {"background", "score_board", "menu_button"});
}
