#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/window_ads.h"
#include "app/runner/window_backend.h"
#include "engine/audio/sdl/mixer_backend.h"
#include "engine/input/sdl/sdl_input.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sdl/sdl_window.h"

struct SDL_Thread;

// The SDL2 window backend of the game: window and renderer, mixer, input devices. Game
// controllers are looked for from the second frame on. The sound libraries load and the device
// opens beside the frames after the first one (finding the device can take a good part of a
// second), once the rest of SDL is set up, and play from the frame they are ready; the
// microphone opens only after it. Without a sound device (or a font) one
// log line says so and the game goes on without.
class DesktopWindow : public WindowBackend {
 public:
  using PlayerCount = std::function<int()>;
  using Query = std::function<bool()>;

  // PLAYERCOUNT: the birds that keys 1-4 tap; ESCAPEPAUSES: Escape pauses the game now (none:
  // Escape is always the back key).
  explicit DesktopWindow(PlayerCount playerCount, Query escapePauses = {})
      : playerCount_(std::move(playerCount)), escapePauses_(std::move(escapePauses)) {}
  ~DesktopWindow() override;

  // The window of the run, while one is open.
  static DesktopWindow* current();

  bool Open(const RunOptions& options, std::string& problem) override;
  bool Pump() override;
  engine::RenderBackend& renderer() override { return *renderer_; }
  void Present() override;
  void Resize(int width, int height) override { window_.Resize(width, height); }

  void RequestShot(std::string path) { window_.RequestShot(std::move(path)); }

 private:
  // SDL itself, shut down after everything below has closed.
  struct SdlLibrary {
    ~SdlLibrary();
  };
  struct Sound {
    std::unique_ptr<engine::MixerBackend> mixer;  // nothing when there is no sound device
    std::string problem;
  };
  // On an SDL thread, which frees SDL's per-thread state when it ends.
  static int OpenSound(void* window);
  void StartGamepads();
  void StartSound();
  void TakeSoundWhenReady();

  SdlLibrary sdl_;
  PlayerCount playerCount_;
  Query escapePauses_;
  engine::SdlWindow window_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::unique_ptr<WindowAds> ads_;  // drawn by renderer_
  bool framePresented_ = false;
  bool gamepadsAsked_ = false;
  bool soundAsked_ = false;
  SDL_Thread* soundOpening_ = nullptr;
  Sound sound_;                          // written by the sound thread until soundReady_
  std::atomic<bool> soundReady_{false};
  std::unique_ptr<engine::MixerBackend> mixer_;
  std::unique_ptr<engine::SdlInput> input_;
  std::vector<std::string> startLines_;  // written to the log with the first frame, once it is open
};
