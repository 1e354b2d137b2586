// What the page's script may call in the running game (Module.ccall from the shell).
#include <emscripten.h>

#include <string>

#include "app/runner/state_dump.h"
#include "engine/core/log.h"
#include "engine/runtime/engine.h"

// Writes the state dump of the running scene to PATH in the page's file system now, between
// two frames; 1 when written, else 0 with an error line. Only while the game runs.
extern "C" EMSCRIPTEN_KEEPALIVE int hb_write_dump(const char* path) {
  std::string problem;
  if (WriteStateDump(engine::Engine::Current().scene(), path, problem)) return 1;
  engine::Log::Error(problem);
  return 0;
}
