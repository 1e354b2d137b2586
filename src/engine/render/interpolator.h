#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform;

// Draws its object (and everything under it) between its positions after the last two physics
// steps, so that what moves in fixed steps glides on every frame whatever the frame rate. Only
// the motion of the steps is eased: an object moved outside them (put back, tweened) is drawn
// where it is. Drawing only: the simulation never reads the drawn pose, which lags it by at
// most one step. Main thread.
class Interpolator : public Cloneable<Interpolator> {
 public:
  ~Interpolator() override;
  void OnEnable() override;
  void OnDisable() override;

  // World position of the pose drawn last.
  Vector3 drawnPosition() const { return drawn_; }

  // Engine side: around every physics step, and once a frame before drawing with FRACTION,
  // the share of a step that the clock has run past the last one (0 to 1).
  static void BeforeStep();
  static void AfterStep();
  static void PrepareDraw(float fraction);

 private:
  void Draw(float fraction);

  Vector3 before_{};   // after the step before the last
  Vector3 after_{};    // after the last step
  bool stepped_ = false;  // the two above are set
  Vector3 drawn_{};
};

// Where T is drawn: its world position moved as its nearest interpolated ancestor (or itself)
// is drawn moved.
Vector3 DrawnPosition(const Transform& t);

}  // namespace engine
