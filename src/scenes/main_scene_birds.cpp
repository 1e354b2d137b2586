// The bird slots of the main scene: body, collider, wings and sounds.
#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/interpolator.h"
#include "engine/render/sprite_renderer.h"
#include "game/bird_fly.h"
#include "game/sprite_getter.h"
#include "scenes/main_scene_art.h"
#include "scenes/main_scene_parts.h"
#include "scenes/main_scene_tuning.h"

namespace {

using namespace main_scene_tuning;

// Wing pictures are asked for as frames 0 to 2; frame 0 is also the one the renderer starts with.
constexpr int kWingFrames = 3;
constexpr int kBirdOrder = 10;
// One clip for each sound of a bird, in the order of BirdFly::AudioType.
constexpr std::array kBirdSounds = {"die", "hint", "point", "swoosh", "swing"};

// COLOUR picks the picture set, and BuildBird passes the slot for it, so slot 2 gets bird pictures
// 2_0, 2_1 and 2_2. Renderer and SpriteGetter share one child object, apart from the body and
// collider on the bird itself.
void AddWings(engine::Scene& scene, engine::GameObject& bird, int colour) {
  engine::GameObject& image = scene.Create("bird", &bird.transform());
  auto& renderer = image.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = main_scene_art::Bird(colour, 0);
  renderer.sortingOrder = kBirdOrder;
  auto& wings = image.AddComponent<SpriteGetter>();
  for (int wing = 0; wing < kWingFrames; ++wing) {
    wings.skin1Sprites.push_back(main_scene_art::Bird(colour, wing));
  }
}

void AddSounds(engine::Scene& scene, engine::GameObject& bird) {
  engine::GameObject& audio = scene.Create("audio", &bird.transform());
  // One AudioSource per clip, added in list order, so the position of a source on this object
  // matches the enum value of its sound. Reordering the names would change which sound a value
  // plays.
  for (const char* clip : kBirdSounds) {
    audio.AddComponent<engine::AudioSource>().clip = main_scene_art::Clip(clip);
  }
}

// SLOT must lie in 0 to kBirdSlots - 1, since it indexes kBirdStartX unchecked.
BirdFly& BuildBird(engine::Scene& scene, int slot) {
  engine::GameObject& bird = scene.Create("Bird" + std::to_string(slot));
  bird.layer = kBirdLayer;
  bird.transform().SetPosition({kBirdStartX[slot], kBirdStartY, 0});
  auto& body = bird.AddComponent<engine::Rigidbody2D>();
  bird.AddComponent<engine::Interpolator>();
  body.gravityScale = kBirdGravityScale;
  // The body is built with simulation off, so gravity does not pull the bird down before something
  // switches it on.
  body.SetSimulated(false);
  bird.AddComponent<engine::BoxCollider2D>().size = kBirdBox;
  auto& fly = bird.AddComponent<BirdFly>();
  fly.rb2d = &body;
  fly.chengdu = kBirdTilt;
  AddWings(scene, bird, slot);  // the first child: the image that tilts and spins
  AddSounds(scene, bird);
  // Child 0 is the picture only because AddWings ran before AddSounds; in the other order birdImg
  // would point at the audio object.
  fly.birdImg = bird.transform().GetChild(0);
  return fly;
}

}  // namespace

std::vector<BirdFly*> BuildBirds(engine::Scene& scene) {
  std::vector<BirdFly*> birds;
  // Slots are built in ascending order, so a bird's index in the list is its slot.
  for (int slot = 0; slot < kBirdSlots; ++slot) birds.push_back(&BuildBird(scene, slot));
  return birds;
}
