/*
 * Turns each catalogue sound into a mixer chunk when the device opens, then plays those chunks on
 * numbered mixer channels. The owner table runs parallel to the channels and records who last used
 * each one. An entry stays after its sound ends, so whether a channel still sounds is asked of the
 * mixer. A clip can be heard only after Open succeeds, since that fills both the chunks and the
 * table.
 */
#include "engine/audio/sdl/mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sdl/synth/sound_catalogue.h"
#include "engine/audio/sdl/quiet_alsa.h"
#include "engine/audio/sdl/sound_presence.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

// Out-of-range volumes are clamped first; 0.3 gives 0.3 * 128 = 38.4, so 38.
int MixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* MakeChunk(const std::string& name) {
  // NAME must be in the catalogue, as Synthesize gives nothing for other names. The chunk holds
  // its own samples, so the local WAV buffer may go on return.
  std::vector<std::uint8_t> wav = synth::EncodeWav(*synth::Synthesize(name), synth::kSampleRate);
  return Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
}

}  // namespace

MixerBackend::~MixerBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerBackend::Open(std::string& problem) {
  if (!SoundDeviceMayExist(problem)) return false;
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    problem = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(synth::kSampleRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    problem = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
  for (const std::string& name : synth::SoundNames()) {
    if (Mix_Chunk* chunk = MakeChunk(name)) chunks_[name] = chunk;
    else Log::Error("cannot load the sound " + name + ": " + Mix_GetError());
  }
  return true;
}

int MixerBackend::MainChannel(int sourceId) const {
  for (std::size_t ch = 0; ch < owners_.size(); ++ch) {
    if (owners_[ch].sourceId == sourceId && owners_[ch].main) return static_cast<int>(ch);
  }
  return -1;
}

int MixerBackend::FreeChannel() {
  for (std::size_t ch = 0; ch < owners_.size(); ++ch) {
    // A paused channel still counts as playing, so a held sound keeps its channel.
    if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  }
  if (owners_.size() >= kMostChannels) return -1;
  int first = static_cast<int>(owners_.size());
  // Doubling goes 16, 32, 64 and hands out the first new channel; with 64 busy the answer is -1.
  owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)));
  return static_cast<int>(owners_.size()) > first ? first : -1;
}

void MixerBackend::PlayClip(int sourceId, const AudioClip& clip, float volume, bool oneShot) {
  auto found = chunks_.find(clip.name);
  if (found == chunks_.end()) {
    if (std::find(unknown_.begin(), unknown_.end(), clip.name) == unknown_.end()) {
      unknown_.push_back(clip.name);
      Log::Error("no sound named " + clip.name);
    }
    return;
  }
  // A main sound reuses its source's main channel even after that went quiet, unless a later sound
  // took it over.
  int channel = oneShot ? -1 : MainChannel(sourceId);
  if (channel >= 0) Mix_HaltChannel(channel);
  else channel = FreeChannel();
  if (channel < 0) return;  // every channel busy: the sound is dropped
  owners_[static_cast<std::size_t>(channel)] = {sourceId, !oneShot};
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, found->second, 0);
  // Pausing all channels reaches only those playing at that moment, so a sound started during a
  // pause must be held by itself.
  if (paused_) Mix_Pause(channel);
}

void MixerBackend::StopSource(int sourceId) {
  for (std::size_t ch = 0; ch < owners_.size(); ++ch) {
    if (owners_[ch].sourceId == sourceId) Mix_HaltChannel(static_cast<int>(ch));
  }
}

void MixerBackend::SetMasterVolume(float volume) {
  if (open_) Mix_MasterVolume(MixerVolume(volume));
}

void MixerBackend::SetPaused(bool paused) {
  paused_ = paused;
  if (!open_) return;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

int MixerBackend::PlayingChannels(int sourceId) const {
  int n = 0;
  for (std::size_t ch = 0; ch < owners_.size(); ++ch) {
    if (owners_[ch].sourceId == sourceId && Mix_Playing(static_cast<int>(ch))) ++n;
  }
  return n;
}

}  // namespace engine
