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

// A hidden page gets no animation frames, so the game would not see that it is hidden: VISIBLE
// 0 runs its frames on a timer (as often as the browser lets a hidden page's timers run), 1
// follows the screen's frames again.
extern "C" EMSCRIPTEN_KEEPALIVE void hb_page_visible(int visible) {
  emscripten_pause_main_loop();  // the frame asked for under the old timing is dropped
  if (visible) {
    emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  } else {
    emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 250);
  }
  emscripten_resume_main_loop();
}
