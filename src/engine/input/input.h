#pragma once
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Escape: the back key. Start: a controller's Start (Options) button, which plays. Pause: a
// keyboard's pause keys (P, and Escape while it pauses a game rather than going back).
enum class Key { Escape, Num1, Num2, Num3, Num4, Return, Start, Pause, Count };

// One raw input event from a backend or a script. Pointer positions are screen pixels with the
// origin at the top left; pointer 0 is the primary pointer (a touch or the left button).
struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
  Kind kind;
  int pointer = 0;
  Vector2 position{};
  Key key = Key::Escape;
};

// A pointer that went down: its number and where, in screen pixels.
struct PointerPress {
  int pointer = 0;
  Vector2 position{};
};

// Pointer numbers of the keys and of the controllers' main buttons that tap a bird's strip, one
// each, apart from every finger's.
constexpr int kKeyTapPointer = 100;
constexpr int kPadTapPointer = 200;

// The input state of the current frame, built from the events queued since the last frame.
class Input {
 public:
  static void Push(const InputEvent& event);  // from the backend, any time before a frame
  // Frame loop: takes the queued events into this frame's state; returns them for routing.
  static const std::vector<InputEvent>& BeginFrame();
  // Frame loop: the press of EVENT (one of this frame's) belongs to a control, so it leaves
  // pointerDowns() and, for the primary pointer, GetMouseButtonDown.
  static void TakePress(const InputEvent& event);
  static void Reset();

  // Button 0: the primary pointer went down, and not on a control.
  static bool GetMouseButtonDown(int button);
  static Vector2 mousePosition();              // primary pointer, pixels, origin top left
  // Every press of this frame, of any pointer, in the order they came, one entry a press; those
  // on a control are left out.
  static const std::vector<PointerPress>& pointerDowns();
  static bool GetKeyDown(Key key);
};

}  // namespace engine
