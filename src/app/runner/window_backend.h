#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/runner/run_options.h"

namespace engine {
class RenderBackend;
}

// What a windowed run stands on: a window with its renderer, the sound device and the input
// devices. A desktop backend registers a factory with WindowBackends before the run.
class WindowBackend {
 public:
  virtual ~WindowBackend() = default;  // closes the window and releases the sound device

  // Opens a window of the options' screen size, its renderer and the sound device (made the
  // engine's audio backend); false with the PROBLEM.
  virtual bool Open(const RunOptions& options, std::string& problem) = 0;
  // Hands the pending window and input events to engine::Input; false once the user closed
  // the window.
  virtual bool Pump() = 0;
  // The renderer the engine draws each frame with; owned by the backend.
  virtual engine::RenderBackend& renderer() = 0;
  // Shows the frame just drawn.
  virtual void Present() = 0;
  // The window becomes WIDTH x HEIGHT window units, out of fullscreen; engine::Screen follows
  // at once with the size of what the window draws on.
  virtual void Resize(int width, int height) = 0;
};

class WindowBackends {
 public:
  using Factory = std::function<std::unique_ptr<WindowBackend>()>;
  static void Register(Factory factory);  // replaces the one registered before
  static bool Available();
  static std::unique_ptr<WindowBackend> Create();  // nothing when none is registered

  // The window of the run under way, set by the run; nothing in a headless run.
  static WindowBackend* Current();
  static void SetCurrent(WindowBackend* window);
};

// Whether the environment names a display server (DISPLAY or WAYLAND_DISPLAY).
bool HasDisplay();
