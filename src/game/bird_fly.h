#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
class Rigidbody2D;
class Transform;
}  // namespace engine

class GameMananger;
class SpriteGetter;

// One bird slot: a body that a flap throws upward, an image that tilts with the vertical speed,
// three ways to die, and the sounds of its "audio" child.
class BirdFly : public engine::Component {
 public:
  // Index into audioSources.
  enum class AudioType : std::int32_t { Die = 0, Hint = 1, Point = 2, Swooshing = 3, Swing = 4 };

  // How a pillar death turns the image: whole turns plus a quarter, ending at -90 degrees.
  struct Spin {
    int count;
    float endAngle;  // degrees
    float seconds;
  };
  static Spin PillarSpin(float localY);

  engine::Rigidbody2D* rb2d = nullptr;
  SpriteGetter* spriteGetter = nullptr;  // when unset, the one on the child "bird"
  GameMananger* gameMananger = nullptr;
  float chengdu = 1;  // tilt in degrees per unit of vertical speed
  engine::Transform* birdImg = nullptr;
  float birdSpeed = 6;
  engine::Vector2 velocity{0, 6};
  engine::Vector2 voiceVelocity{0, 1};
  engine::Vector2 resetPosition;
  std::vector<engine::AudioSource*> audioSources;
  bool isDie = false;
  engine::Tween tween;  // the slide of a ground death

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void Fly();
  void Up();
  void Die(float sleepTime);
  void Die();
  void DieByGround(float speed, bool isLast);
  void DieByZhuzi();
  void Relive();
  void Reset();
  // Stops whatever the bird was doing and undoes what a death left besides isDie and physics:
  // no slide, spin or tilt runs on, the body stands still, the wings flap again (at once when
  // the bird is shown, else when it is next shown) and the collider is solid.
  void Rest();
  void ChangeState(bool isShow, bool isSim);
  void SetLayer(int layer);
  void StopMove();
  void PlayAudio(AudioType audioType);
  void PlayAudioOneShot(AudioType audioType);

 private:
  void FindSpriteGetter();
  void SetWings(bool on);  // the wing animation and its component, together
  void SetSimulated(bool on);
  void SetColliderTrigger(bool trigger);
  bool SoundOn() const;
  engine::AudioSource* Source(AudioType audioType) const;
  // The sounds of a pillar death: none are played.
  void PlaySound(std::initializer_list<AudioType> audioTypes);
};
