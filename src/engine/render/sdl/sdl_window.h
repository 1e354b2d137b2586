#pragma once
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The setting that picks the renderer: "accelerated" or "software"; unset, the game picks (see
// SdlWindow).
inline constexpr const char* kRendererSetting = "HOVERBIRDS_RENDERER";

// The game's window and its renderer: resizable, high-density aware, accelerated and presented in step with the
// display (vsync); SDL's software renderer when the setting asks for it, when no accelerated one
// can be made, or, unless the setting asks for accelerated, when OpenGL itself draws in software
// (the frame loop keeps the pace then). The engine's Screen follows the size of what
// the renderer draws on.
class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Starts SDL's video and opens a WIDTH x HEIGHT window (in desktop FULLSCREEN when asked);
  // false with the PROBLEM.
  bool Open(const std::string& title, int width, int height, bool fullscreen,
            std::string& problem);
  // The pictures that Open draws on a worker while the renderer is made (see pictures_ahead).
  void DrawAhead(std::vector<std::string> pictures) { picturesAhead_ = std::move(pictures); }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // The window becomes WIDTH x HEIGHT window units, out of fullscreen.
  void Resize(int width, int height);
  // Desktop fullscreen (the display's own mode) on or off; the window keeps its size for later.
  void SetFullscreen(bool on);
  bool fullscreen() const;
  // Hands the size of the drawing area to engine::Screen: the game draws in drawable pixels,
  // which outnumber window units on a high-density display.
  void UpdateScreenSize() const;
  // Window coordinates to drawing-area pixels (they differ on high-density displays).
  float pixelsPerWindowUnit() const;

  // The next Present writes the frame to a PNG file at PATH first.
  void RequestShot(std::string path) { shotPath_ = std::move(path); }
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoStarted_ = false;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the window's size before it went fullscreen
  std::string shotPath_;
  std::vector<std::string> picturesAhead_;
};

}  // namespace engine
