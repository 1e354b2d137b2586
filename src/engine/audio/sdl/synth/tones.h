#pragma once
#include <vector>

// Building blocks of the synthesised sounds: each adds a piece into a buffer of mono samples.
namespace engine::synth {

enum class Wave { Sine, Square, Triangle };

struct Tone {
  double start = 0, duration = 0;  // seconds
  double fromHz = 440, toHz = 440;  // the pitch glides exponentially from one to the other
  Wave wave = Wave::Sine;
  float amplitude = 0.5f;
  double decay = 0;                 // exponential fall of the loudness, per second
};

struct Noise {
  double start = 0, duration = 0;
  double fromCutoffHz = 4000, toCutoffHz = 4000;  // a low-pass that sweeps linearly
  float amplitude = 0.5f;
  double peakAt = 0;                // share of the duration where the loudness peaks
};

void AddTone(std::vector<float>& out, int rate, const Tone& tone);
void AddNoise(std::vector<float>& out, int rate, const Noise& noise, unsigned seed);
// Scales the buffer so its loudest sample is PEAK.
void Normalize(std::vector<float>& out, float peak);

}  // namespace engine::synth
