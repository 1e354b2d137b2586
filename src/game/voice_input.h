#pragma once
#include "engine/core/component.h"

class GameMananger;
class VoiceUI;

// Where the loudness of the player's voice comes from, as a level in [0, 1].
class VoiceLevelSource {
 public:
  virtual ~VoiceLevelSource() = default;
  virtual void Listen(bool on) = 0;  // voice play begins (the microphone is needed) or ends
  virtual float level() = 0;
};

// Voice play. While a game of voice mode is under way, a voice louder than `threshold` flaps the
// bird of voice mode without a sound (BirdFly::Up) and plays the voice indicator; a voice that
// goes on flaps again every `repeat` seconds. Listens only from the play button to the game's
// end, and shows the indicator meanwhile. With no source (or a silent one) the bird is steered
// by taps alone.
class VoiceInput : public engine::Component {
 public:
  float threshold = 0.5f;
  float repeat = 0.25f;                  // seconds of game time
  GameMananger* gameMananger = nullptr;  // when unset, GameMananger::instance at start
  VoiceUI* voiceUI = nullptr;            // when unset, the scene's indicator at start, if any

  static void SetSource(VoiceLevelSource* source);  // not owned; nothing for none
  static VoiceLevelSource* source();

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void SetListening(bool on);
  bool InVoicePlay() const;
  void Heard();

  bool listening_ = false;
  bool heard_ = false;
  double lastFlap_ = 0;
};
