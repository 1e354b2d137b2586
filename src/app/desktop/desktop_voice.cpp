/*
 * Keeps two independent conditions, the window's permission and voice play's request, and opens
 * the microphone only when both hold, in whichever order they arrive.
 */
#include "app/desktop/desktop_voice.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

DesktopVoice& DesktopVoice::Instance() {
  static DesktopVoice voice;
  return voice;
}

void DesktopVoice::AllowMicrophone(bool allowed) {
  allowed_ = allowed;
  if (!allowed) microphone_.reset();
  // Each change of permission allows one fresh attempt at opening.
  tried_ = false;
  if (allowed && listening_) Listen(true);  // voice play began before the window allowed it
}

void DesktopVoice::Listen(bool on) {
  listening_ = on;
  if (on && allowed_ && !tried_) {
    // Set before opening, so a failure is not retried or logged again on every Listen.
    tried_ = true;
    auto microphone = std::make_unique<engine::Microphone>();
    std::string problem;
    if (microphone->Open(problem)) {
      microphone_ = std::move(microphone);
    } else {
      engine::Log::Info("no microphone (" + problem + "): voice mode is steered by taps");
    }
  }
  if (microphone_) microphone_->Listen(on);
}

float DesktopVoice::level() {
  float heard = microphone_ && listening_ ? microphone_->level() : 0;
  return std::max(heard, scripted_);
}
