#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

// The sounds the game synthesises for itself, by clip name: "die", "hint", "point", "swoosh",
// "swing" (the bird's) and "jump" (the classic level's).
namespace engine::synth {

constexpr int kSampleRate = 44100;

const std::vector<std::string>& SoundNames();
// The clip of that name with its length; nothing for an unknown name.
std::optional<AudioClip> Clip(std::string_view name);
// Mono samples in [-1, 1] at kSampleRate, as long as the clip's length.
std::optional<std::vector<float>> Synthesize(std::string_view name);
// SAMPLES as a 16-bit mono WAV file.
std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int rate);

}  // namespace engine::synth
