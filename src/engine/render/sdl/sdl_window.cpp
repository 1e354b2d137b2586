#include "engine/render/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/sdl/art/pictures_ahead.h"
#include "engine/render/sdl/screenshot.h"

namespace engine {
namespace {

constexpr const char* kSoftwareOpenGlThreads = "LP_NUM_THREADS";

// SDL falls back to drivers that draw into memory when no display server answers; the game
// wants a screen, unless SDL_VIDEODRIVER asks for such a driver by name.
bool ShowsOnAScreen(std::string& problem) {
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string name = driver ? driver : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool memoryOnly = name == "offscreen" || name == "dummy" || name == "evdev";
  if (!memoryOnly || (asked && name == asked)) return true;
  const char* display = SDL_getenv("DISPLAY");
  problem = std::string("no display server answers") + (display ? " at DISPLAY=" + std::string(display) : "");
  return false;
}

// What HOVERBIRDS_RENDERER asks for: "software", "accelerated", or nothing (the game chooses).
std::string RendererAsked() {
  const char* choice = SDL_getenv(kRendererSetting);
  return choice ? choice : "";
}

// Whether the OpenGL behind RENDERER draws with the CPU itself (Mesa's llvmpipe or softpipe, as
// on a machine without a graphics card). SDL's own software renderer then draws the same frames
// for a small share of the CPU (about a thirteenth here) and of the memory.
bool OpenGlDrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;  // the renderer's context is current
  if (!name) return false;
  const std::string driver = reinterpret_cast<const char*>(name);
  return driver.rfind("llvmpipe", 0) == 0 || driver.rfind("softpipe", 0) == 0;
}

// Where OpenGL runs in software (Mesa's llvmpipe), the driver starts a drawing thread for each
// core and wakes every one of them for each frame. For frames like ours the waking costs the
// game's thread more than the extra threads save (a quarter of its frame on a machine of 15
// cores). Unless the environment says otherwise, the driver gets one thread for
// each half a million pixels of the largest display, at least two: a frame filling that display is
// then drawn well within its time. The driver reads this when it starts; no other driver does.
void ShareOutSoftwareOpenGl() {
  constexpr long long kPixelsAThread = 500000;
  if (SDL_getenv(kSoftwareOpenGlThreads)) return;
  long long pixels = 0;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(i, &mode) == 0) pixels = std::max(pixels, static_cast<long long>(mode.w) * mode.h);
  }
  const long long threads = std::clamp((pixels + kPixelsAThread - 1) / kPixelsAThread, 2LL,
                                       static_cast<long long>(std::max(2, SDL_GetCPUCount())));
  SDL_setenv(kSoftwareOpenGlThreads, std::to_string(threads).c_str(), 0);
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's own pixels, no OpenGL
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The accelerated renderer, unless the setting asks for software, or asks for nothing and the
// accelerated one turns out to draw in software anyway; SDL's software renderer also when no
// accelerated one can be made.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  const std::string asked = RendererAsked();
  if (asked == "software") return CreateSoftwareRenderer(window);
  ShareOutSoftwareOpenGl();
  constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, kAccelerated);
  if (!renderer) return CreateSoftwareRenderer(window);
  if (asked == "accelerated" || !OpenGlDrawsInSoftware(renderer)) return renderer;
  SDL_DestroyRenderer(renderer);
  SDL_Renderer* software = CreateSoftwareRenderer(window);
  return software ? software : SDL_CreateRenderer(window, -1, kAccelerated);
}

}  // namespace

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::Open(const std::string& title, int width, int height, bool fullscreen,
                     std::string& problem) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as fingers only
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = SDL_GetError();
    return false;
  }
  videoStarted_ = true;
  windowedWidth_ = width;
  windowedHeight_ = height;
  if (!ShowsOnAScreen(problem)) return false;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                      (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (window_) {
    // Not before: a second thread in the process slows SDL's video set-up (by 6 ms and more
    // here), while the renderer brings the driver's own threads anyway.
    art::pictures_ahead::Start(std::move(picturesAhead_));
    renderer_ = CreateRenderer(window_);
  }
  if (!renderer_) {
    problem = SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  UpdateScreenSize();
  return true;
}

void SdlWindow::Resize(int width, int height) {
  if (!window_) return;
  SetFullscreen(false);
  SDL_SetWindowSize(window_, width, height);
  UpdateScreenSize();
}

void SdlWindow::SetFullscreen(bool on) {
  if (!window_ || on == fullscreen()) return;
  if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Error(std::string("cannot change to ") + (on ? "fullscreen" : "a window") + ": " +
               SDL_GetError());
  }
  // Back in a window, at the size it had: a window manager restores it, but without one (a bare
  // X server) the window would keep the display's size.
  if (!on && windowedWidth_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  UpdateScreenSize();
}

bool SdlWindow::fullscreen() const {
  if (!window_) return false;
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::UpdateScreenSize() const {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
  if (width != Screen::width() || height != Screen::height()) {
    // The renderer may not have seen the change yet (a window made fullscreen before its first
    // event): its view, and the clipping within it, would stay those of the old size.
    SDL_RenderSetViewport(renderer_, nullptr);
  }
  Screen::SetSize(width, height);
}

float SdlWindow::pixelsPerWindowUnit() const {
  int windowWidth = 0, windowHeight = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  return windowWidth > 0 && pixelWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f;
}

void SdlWindow::Present() {
  if (!shotPath_.empty()) {
    std::string problem;
    if (!SaveScreenshot(renderer_, shotPath_, problem)) {
      Log::Error("cannot write the screenshot " + shotPath_ + ": " + problem);
    }
    shotPath_.clear();
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
