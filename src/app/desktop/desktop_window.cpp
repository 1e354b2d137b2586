#include "app/desktop/desktop_window.h"

#include <SDL.h>

#include "app/desktop/desktop_voice.h"
#include "engine/core/log.h"
#include "engine/runtime/engine.h"

namespace {

DesktopWindow* openWindow = nullptr;

}  // namespace

DesktopWindow::SdlLibrary::~SdlLibrary() { SDL_Quit(); }

DesktopWindow* DesktopWindow::current() { return openWindow; }

DesktopWindow::~DesktopWindow() {
  if (openWindow == this) openWindow = nullptr;
  DesktopVoice::Instance().AllowMicrophone(false);
  if (mixer_) engine::AudioBackend::SetCurrent(nullptr);
}

bool DesktopWindow::Open(const RunOptions& options, std::string& problem) {
  if (!window_.Open("Hover Birds", options.screenWidth, options.screenHeight, problem)) return false;
  renderer_ = std::make_unique<engine::SdlRenderer>(window_.renderer());
  std::string fontProblem;
  if (!renderer_->OpenFont(fontProblem)) startLines_.push_back("no text: " + fontProblem);
  OpenSound();
  input_ = std::make_unique<engine::SdlInput>(window_);
  input_->SetPlayerCount(playerCount_);
  input_->OnFocus([](bool focus) { engine::Engine::Current().Focus(focus); });
  input_->OnPause([](bool paused) { engine::Engine::Current().Pause(paused); });
  DesktopVoice::Instance().AllowMicrophone(true);
  openWindow = this;
  return true;
}

void DesktopWindow::OpenSound() {
  auto mixer = std::make_unique<engine::MixerBackend>();
  std::string problem;
  if (mixer->Open(problem)) {
    mixer_ = std::move(mixer);
    engine::AudioBackend::SetCurrent(mixer_.get());
  } else {
    startLines_.push_back("no audio device (" + problem + "): playing on without sound");
  }
}

bool DesktopWindow::Pump() {
  for (const std::string& line : startLines_) engine::Log::Info(line);
  startLines_.clear();
  window_.UpdateScreenSize();
  return input_->Pump();
}
