/*
 * Keeps the two process-wide values behind WindowBackends: the registered factory and the window
 * in use.
 */
#include "app/runner/window_backend.h"

#include <cstdlib>

namespace {

// Not owned: SetCurrent only stores the pointer, so it must be cleared before the window is
// destroyed.
WindowBackend* currentWindow = nullptr;

// A local static is built on first use, so a factory can be registered even during static
// initialization.
WindowBackends::Factory& TheFactory() {
  static WindowBackends::Factory factory;
  return factory;
}

#ifndef __EMSCRIPTEN__
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
#endif

}  // namespace

void WindowBackends::Register(Factory factory) { TheFactory() = std::move(factory); }

bool WindowBackends::Available() { return static_cast<bool>(TheFactory()); }

std::unique_ptr<WindowBackend> WindowBackends::Create() {
  return Available() ? TheFactory()() : nullptr;
}

WindowBackend* WindowBackends::Current() { return currentWindow; }
void WindowBackends::SetCurrent(WindowBackend* window) { currentWindow = window; }

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
#endif
}
