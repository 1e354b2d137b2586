#pragma once
#include <functional>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

// The pause of a running game. A game pauses when the player is away (the application loses
// the focus or is paused), on the pause button, on the pause key, and when a continue brings it
// back; while paused the game clock stands still (time scale 0) and every sound is held. Once
// the player is back the hint "tap to go on" shows, and the first press after it has shown goes
// on at time scale 1. Those are the game's presses, the ones no control took (a press on the
// sound button while paused is the button's); the scene's controller asks it first about them.
class GamePause : public engine::Component {
 public:
  std::function<bool()> isPlaying;            // a game runs that a pause may hold
  engine::GameObject* hint = nullptr;         // "tap to go on"
  engine::GameObject* pauseButton = nullptr;  // shown while a game runs unpaused

  // The game of the live scene is paused.
  static bool IsPaused();
  // The live scene's game would take a pause now (the desktop's Escape pauses then).
  static bool CanPause();

  bool paused() const { return paused_; }
  void Pause();  // holds a running game; nothing otherwise
  void Hold();   // holds the game whatever it does: a continue waits for the player so
  // Leaves the pause at once, the clock at time scale 1 (the game ended or starts afresh).
  void End();
  // For the controller's tap handling, before it reads the presses of the frame: true while
  // they are the pause's (paused, or the press that went on).
  bool TakesPresses();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  bool away() const { return focusLost_ || appPaused_; }
  bool playing() const { return isPlaying && isPlaying(); }
  void Away(bool gone);
  void Back();  // the player is back while paused: the hint shows from now

  bool paused_ = false;
  bool focusLost_ = false;     // the application has lost the focus
  bool appPaused_ = false;     // the application is paused (in the background, minimised)
  long long shownFrame_ = -1;  // the frame in which the player could first see the hint
  long long wentOnFrame_ = -1;
};
