#include "app/desktop/desktop_window.h"

#include <SDL.h>

#include "app/desktop/desktop_gamepads.h"
#include "app/desktop/desktop_voice.h"
#include "engine/core/log.h"
#include "engine/render/sdl/art/pictures_ahead.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/scene_manager.h"

namespace {

DesktopWindow* openWindow = nullptr;

}  // namespace

DesktopWindow::SdlLibrary::~SdlLibrary() { SDL_Quit(); }

DesktopWindow* DesktopWindow::current() { return openWindow; }

DesktopWindow::~DesktopWindow() {
  if (openWindow == this) openWindow = nullptr;
  engine::art::pictures_ahead::Finish();
  if (soundOpening_) SDL_WaitThread(soundOpening_, nullptr);
  DesktopVoice::Instance().AllowMicrophone(false);
  DesktopGamepads::Instance().Stop();
  if (mixer_) engine::AudioBackend::SetCurrent(nullptr);
}

bool DesktopWindow::Open(const RunOptions& options, std::string& problem) {
  window_.DrawAhead(engine::SceneManager::FirstPictures(options.scene));
  if (!window_.Open("Hover Birds", options.screenWidth, options.screenHeight, options.fullscreen,
                    problem)) {
    return false;
  }
  renderer_ = std::make_unique<engine::SdlRenderer>(window_.renderer());
  std::string fontProblem;
  if (!renderer_->OpenFont(fontProblem)) startLines_.push_back("no text: " + fontProblem);
  ads_ = std::make_unique<WindowAds>(*renderer_);
  input_ = std::make_unique<engine::SdlInput>(window_);
  input_->SetPlayerCount(playerCount_);
  input_->SetEscapePauses(escapePauses_);
  DesktopGamepads::Instance().Stop();  // another window's: this one starts afresh
  input_->OnFocus([](bool focus) { engine::Engine::Current().Focus(focus); });
  input_->OnPause([](bool paused) { engine::Engine::Current().Pause(paused); });
  // SDL's set-up (its subsystems, its hints) is for one thread at a time: the controllers and
  // then the sound device come once the first frame is on the screen (StartGamepads,
  // StartSound), and the microphone only after that.
  openWindow = this;
  return true;
}

int DesktopWindow::OpenSound(void* window) {
  auto* self = static_cast<DesktopWindow*>(window);
  self->sound_.mixer = std::make_unique<engine::MixerBackend>();
  if (!self->sound_.mixer->Open(self->sound_.problem)) self->sound_.mixer.reset();
  // Set after mixer and problem are written: the frame thread reads them only once it sees true.
  self->soundReady_ = true;
  return 0;
}

void DesktopWindow::TakeSoundWhenReady() {
  if (!soundReady_) return;
  soundReady_ = false;  // taken once
  if (soundOpening_) SDL_WaitThread(soundOpening_, nullptr);
  soundOpening_ = nullptr;
  DesktopVoice::Instance().AllowMicrophone(true);
  if (!sound_.mixer) {
    engine::Log::Info("no audio device (" + sound_.problem + "): playing on without sound");
    return;
  }
  mixer_ = std::move(sound_.mixer);
  engine::AudioBackend::SetCurrent(mixer_.get());
}

// Once the first frame is on the screen (looking for devices takes milliseconds), unless a
// script's controller has started them already.
void DesktopWindow::StartGamepads() {
  if (gamepadsAsked_ || !framePresented_) return;
  gamepadsAsked_ = true;
  DesktopGamepads& pads = DesktopGamepads::Instance();
  std::string problem;
  if (pads.gamepads() || pads.Start(nullptr, problem)) {
    input_->SetGamepads(pads.gamepads());
  } else {
    engine::Log::Info(problem);
  }
}

// Once the first frame is on the screen: the sound libraries and device come after it. A page's
// Web Audio lives on the page's own thread, and plays nothing before a gesture anyway.
void DesktopWindow::StartSound() {
  if (soundAsked_ || !framePresented_) return;
  soundAsked_ = true;
#ifdef __EMSCRIPTEN__
  OpenSound(this);
#else
  soundOpening_ = SDL_CreateThread(&DesktopWindow::OpenSound, "sound", this);
#endif
}

bool DesktopWindow::Pump() {
  for (const std::string& line : startLines_) engine::Log::Info(line);
  startLines_.clear();
  StartGamepads();
  StartSound();
  TakeSoundWhenReady();
  window_.UpdateScreenSize();
  return input_->Pump();
}

void DesktopWindow::Present() {
  window_.Present();
  if (!framePresented_) engine::art::pictures_ahead::Finish();
  framePresented_ = true;
}
