// The world of the main scene: camera, scenery, pillars, ground, birds, the sound button and
// voice play.
#include <array>

#include "engine/audio/audio_listener.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/background_scroller.h"
#include "game/bg_controller.h"
#include "game/ground.h"
#include "game/sprite_getter.h"
#include "game/voice_input.h"
#include "scenes/main_scene_art.h"
#include "scenes/main_scene_parts.h"
#include "scenes/main_scene_tuning.h"
#include "ui/audio_controller.h"
#include "ui/camera_aspect.h"
#include "ui/voice_ui.h"

namespace {

using namespace main_scene_tuning;

// Height of the view in world units. The camera takes half of it, 5, and the sound button and
// voice indicator measure down from that same half: 5 - 0.55 puts both at y 4.45.
constexpr float kViewHeight = 10;
constexpr engine::Color kSky{0.44f, 0.77f, 0.81f, 1};
// The voice indicator shares kButtonOrder with the sound button; the two sit in opposite top
// corners, so their equal order doesn't matter.
enum Order { kBackgroundOrder = -10, kCloudOrder = -5, kGroundOrder = 5, kButtonOrder = 20 };

struct CloudPlace {
  float x, y;
};
// Adding an entry is enough to add a cloud: BuildClouds loops over the size of this array and
// numbers the objects from 0.
constexpr std::array kClouds = {CloudPlace{3.7f, 3.6f}, CloudPlace{6.4f, 2.3f},
                                CloudPlace{9.3f, 3.1f}};

void BuildCamera(engine::Scene& scene) {
  engine::GameObject& object = scene.Create("Main Camera");
  // The camera stands at z -10, while the clouds, ground and buttons are placed at z 0, in front
  // of it.
  object.transform().SetPosition({0, 0, -10});
  auto& camera = object.AddComponent<engine::Camera>();
  // The orthographic size is measured from the middle of the view to its top edge, hence the half.
  camera.orthographicSize = kViewHeight / 2;
  camera.backgroundColor = kSky;
  object.AddComponent<engine::AudioListener>();
  object.AddComponent<CameraAspect>();
}

// A textured quad whose texture scrolls.
engine::GameObject& BuildScrollingQuad(engine::Scene& scene, const char* name, const char* texture,
                                       engine::Vector2 size, int order, float scroll) {
  // The object is returned so that a caller can place it and add more to it, as BuildGround does;
  // the background is left where Create puts it.
  engine::GameObject& object = scene.Create(name);
  auto& quad = object.AddComponent<engine::QuadRenderer>();
  quad.size = size;
  quad.material.texture = texture;
  quad.sortingOrder = order;
  object.AddComponent<BackgroundScroller>().scrollVelocity = {scroll, 0};
  return object;
}

// Clouds that drift a step a frame and start again from the right once past the left edge.
void BuildClouds(engine::Scene& scene) {
  for (std::size_t i = 0; i < kClouds.size(); ++i) {
    engine::GameObject& cloud = scene.Create("Cloud" + std::to_string(i));
    cloud.transform().SetPosition({kClouds[i].x, kClouds[i].y, 0});
    auto& renderer = cloud.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = main_scene_art::Sprite("cloud");
    renderer.sortingOrder = kCloudOrder;
    auto& drift = cloud.AddComponent<bgController>();
    drift.speed = kCloudStep;
    // The shift is built from bgController's own kLoopLength rather than a copied number, so the
    // two stay in step if that length changes.
    drift.weiyi = kCloudLoopX + bgController::kLoopLength;
  }
}

void BuildGround(engine::Scene& scene) {
  engine::GameObject& ground = BuildScrollingQuad(
      scene, "Ground", "ground", {2 * kViewHalfWidth, kGroundHeight}, kGroundOrder, kGroundScroll);
  // A quad is placed by its centre, so the centre goes half the height below kGroundTop to bring
  // the top edge exactly there. A height of 2 would put it 1 below.
  ground.transform().SetPosition({0, kGroundTop - kGroundHeight / 2, 0});
  // Wide enough for every bird slot and for the slide of a dead bird.
  ground.AddComponent<engine::BoxCollider2D>().size = {4 * kViewHalfWidth, kGroundHeight};
  ground.AddComponent<Ground>();
}

// The voice-mode indicator: a small voice bird at the top left that flaps when a voice is heard;
// shown only while voice play listens.
VoiceUI& BuildVoiceIndicator(engine::Scene& scene) {
  engine::GameObject& indicator = scene.Create("VoiceUI");
  indicator.transform().SetPosition({-kViewHalfWidth + 0.5f, kViewHeight / 2 - 0.55f, 0});
  indicator.transform().SetLocalScale({0.6f, 0.6f, 1});
  auto& renderer = indicator.AddComponent<engine::SpriteRenderer>();
  // The first wing frame is set here so that the renderer has a picture before any flapping
  // starts.
  renderer.sprite = main_scene_art::Bird(0, 0);
  renderer.sortingOrder = kButtonOrder;
  auto& wings = indicator.AddComponent<SpriteGetter>();
  // Pushes the three wing frames of bird 0 in the order 0, 1, 2; the first is the same picture the
  // renderer starts with.
  for (int wing = 0; wing < 3; ++wing) wings.skin1Sprites.push_back(main_scene_art::Bird(0, wing));
  auto& voiceUI = indicator.AddComponent<VoiceUI>();
  // Switched off only after its components are added; the reference returned still reaches the
  // VoiceUI while the object is inactive.
  indicator.SetActive(false);
  return voiceUI;
}

void BuildVoiceInput(engine::Scene& scene) {
  // The indicator has to exist first, because VoiceInput keeps a plain pointer to it. The
  // indicator must therefore live as long as that component uses it.
  VoiceUI& indicator = BuildVoiceIndicator(scene);
  scene.Create("VoiceInput").AddComponent<VoiceInput>().voiceUI = &indicator;
}

}  // namespace

// This stands outside the anonymous namespace and takes its position as a parameter, so code
// elsewhere can place the same button.
void BuildSoundButton(engine::Scene& scene, engine::Vector2 at) {
  engine::GameObject& button = scene.Create("SoundButton");
  // This layer is what lets BuildMainWorld exempt the button from collisions with birds; on
  // another layer its box could get in their way.
  button.layer = kButtonLayer;
  const engine::Sprite on = main_scene_art::Sprite("sound_on");
  button.transform().SetPosition({at.x, at.y, 0});
  auto& renderer = button.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = on;
  renderer.sortingOrder = kButtonOrder;
  // The box is sized once, from the "on" picture, so the area stays the same whichever of the two
  // pictures is shown.
  button.AddComponent<engine::BoxCollider2D>().size = on.worldSize();
  auto& sound = button.AddComponent<AudioController>();
  sound.on = on;
  sound.off = main_scene_art::Sprite("sound_off");
}

MainWorld BuildMainWorld(engine::Scene& scene) {
  // Birds neither collide with each other nor with the sound button. The rules are set by layer
  // before the objects are built, so they hold for each bird and button on those layers.
  engine::Physics2D::IgnoreLayerCollision(kBirdLayer, kBirdLayer);
  engine::Physics2D::IgnoreLayerCollision(kBirdLayer, kButtonLayer);
  BuildCamera(scene);
  BuildScrollingQuad(scene, "Background", "background", {2 * kViewHalfWidth, kViewHeight},
                     kBackgroundOrder, kBackgroundScroll);
  BuildClouds(scene);
  MainWorld world;
  // The caller gets a pointer to a component that belongs to the scene, so the returned MainWorld
  // must not be used after the scene is gone.
  world.spawner = &BuildPillarSpawner(scene);
  BuildGround(scene);
  world.birds = BuildBirds(scene);
  BuildSoundButton(scene, {kViewHalfWidth - 0.5f, kViewHeight / 2 - 0.55f});
  BuildVoiceInput(scene);
  return world;
}
