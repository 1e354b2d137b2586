/*
 * Gathers pushed events in a queue and turns them once per frame into state the game can poll.
 * BeginFrame takes the queue, runs the filters over it, clears what lasts one frame and applies
 * the events in order; held keys and the pointer position carry over. The mutex covers the
 * hand-over of the queue, while the getters read without it, so they belong on the thread that
 * runs BeginFrame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <mutex>

#include "engine/input/input_filters.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(Key::Count);

struct InputState {
  std::mutex mutex;
  std::vector<InputEvent> queued;
  std::vector<InputEvent> frame;
  std::vector<PointerPress> presses;
  bool down = false;
  Vector2 position{};
  bool keyDown[kKeys] = {};
  bool keyHeld[kKeys] = {};
};

InputState& State() {
  static InputState state;
  return state;
}

void Apply(InputState& s, const InputEvent& e) {
  int k = static_cast<int>(e.key);
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      s.presses.push_back({e.pointer, e.position});
      // Pointer 0 alone acts as the mouse; the others show up only in the press list.
      if (e.pointer != 0) break;
      s.down = true;
      s.position = e.position;
      break;
    case InputEvent::Kind::PointerUp:
    case InputEvent::Kind::PointerMove:
      if (e.pointer == 0) s.position = e.position;
      break;
    case InputEvent::Kind::KeyDown:
      // A repeated KeyDown of a held key is no new press. KeyUp leaves keyDown set, so a tap that
      // starts and ends within one frame is still seen.
      if (!s.keyHeld[k]) s.keyDown[k] = true;
      s.keyHeld[k] = true;
      break;
    case InputEvent::Kind::KeyUp:
      s.keyHeld[k] = false;
      break;
  }
}

}  // namespace

void Input::Push(const InputEvent& event) {
  InputState& s = State();
  std::lock_guard lock(s.mutex);
  s.queued.push_back(event);
}

const std::vector<InputEvent>& Input::BeginFrame() {
  InputState& s = State();
  {
    std::lock_guard lock(s.mutex);
    s.frame.clear();
    // The swap hands the emptied vector back to the queue, so its storage is reused.
    s.frame.swap(s.queued);
  }
  InputFilters::Apply(s.frame);  // outside the lock: filters call into other services
  s.presses.clear();
  s.down = false;
  for (bool& k : s.keyDown) k = false;
  for (const InputEvent& e : s.frame) Apply(s, e);
  return s.frame;
}

void Input::TakePress(const InputEvent& event) {
  InputState& s = State();
  auto same = [&event](const PointerPress& p) {
    return p.pointer == event.pointer && p.position == event.position;
  };
  auto press = std::find_if(s.presses.begin(), s.presses.end(), same);
  if (press == s.presses.end()) return;
  s.presses.erase(press);
  if (event.pointer == 0) {
    // Pointer 0 may have pressed twice in this frame; the button stays down while one of those
    // presses is left.
    s.down = std::any_of(s.presses.begin(), s.presses.end(),
                         [](const PointerPress& p) { return p.pointer == 0; });
  }
}

void Input::Reset() {
  InputState& s = State();
  std::lock_guard lock(s.mutex);
  s.queued.clear();
  s.frame.clear();
  s.presses.clear();
  s.down = false;
  for (bool& k : s.keyDown) k = false;
  for (bool& k : s.keyHeld) k = false;
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && State().down; }
Vector2 Input::mousePosition() { return State().position; }
const std::vector<PointerPress>& Input::pointerDowns() { return State().presses; }
bool Input::GetKeyDown(Key key) { return State().keyDown[static_cast<int>(key)]; }

}  // namespace engine
