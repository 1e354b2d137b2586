#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class BirdFly;
class GameMananger;

// Plays every bird in play the way a skilled player would, while the launch switch "autopilot"
// is on: it reads the birds, the pillars and the ground, and taps the screen strip of the bird
// that has to flap. It changes nothing in the game but the input; the first tap after the play
// button is its own as well.
class Autopilot : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;

  // A pillar pair as the birds see it: its x extent and the free gap between its pillars.
  struct Gap {
    float minX, maxX, bottom, top;
  };
  // What a bird has to pass through: the seconds from now while it is level with a gap, and the
  // heights its centre must keep meanwhile.
  struct Corridor {
    float enter, exit, lo, hi;
  };
  // A bird's vertical motion: gravity, the flap speed, and the lowest height of its centre.
  struct Flight {
    float y, v, gravity, flapSpeed, floor;
  };

  // How much a bird needs a flap now, one tap a frame of FRAMESECONDS being shared by every
  // bird: a tap now takes effect after the next frame's physics steps. CORRIDORS come in order
  // of entry.
  struct Need {
    int framesLeft;    // frames it can still wait; more than the MAXWAIT asked: no need yet
    // A flap now keeps it clear of everything in the look ahead; looked into only when the bird
    // cannot wait or would flap for comfort (false otherwise).
    bool flapSafe;
    bool mustFlap;     // it cannot wait, and a flap now does better than waiting
    bool comfortable;  // it need not flap, and a flap now keeps it near the middle of its gap
  };
  static Need Assess(const Flight& flight, const std::vector<Corridor>& corridors,
                     float frameSeconds, int maxWait);

 private:
  void ReadGaps(const GameMananger& gm);
  int ChooseBird(const GameMananger& gm);  // the bird to tap for, or -1
  bool BuildFlight(const BirdFly& bird, Flight& flight);
  void Tap(engine::Vector2 at);

  std::vector<Gap> gaps_;
  std::vector<Corridor> corridors_;
  float pillarSpeed_ = 0;  // world units per second
  float groundTop_ = -1e9f;
  bool held_ = false;
  engine::Vector2 heldAt_;
};
