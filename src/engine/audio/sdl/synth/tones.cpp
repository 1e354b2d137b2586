/*
 * Builds sounds by adding pieces into a buffer the caller has already sized. AddTone and AddNoise
 * turn a piece's seconds into a sample range cut to the buffer, then work out each sample's
 * loudness and wave and add it to what is there, so pieces may overlap and come in any order.
 * Overlapping pieces can sum past 1, so Normalize belongs after the last one.
 */
#include "engine/audio/sdl/synth/tones.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {
namespace {

constexpr double kTau = 6.283185307179586;
constexpr double kEdge = 0.004;  // seconds of fade at both ends of a piece, against clicks

double Oscillate(Wave wave, double phase) {
  double s = std::sin(kTau * phase);
  switch (wave) {
    case Wave::Square: return s >= 0 ? 0.6 : -0.6;
    case Wave::Triangle: return 2 * std::abs(2 * (phase - std::floor(phase + 0.5))) - 1;
    default: return s;
  }
}

// Rises from 0 to 1 over kEdge and falls the same way: 0.002 s in gives 0.5. A piece shorter than
// twice kEdge never reaches full loudness.
double EdgeFade(double t, double duration) {
  return std::clamp(std::min(t, duration - t) / kEdge, 0.0, 1.0);
}

// The sample range [first, last) a piece covers inside the buffer.
void Span(const std::vector<float>& out, int rate, double start, double duration, std::size_t& first,
          std::size_t& last) {
  first = std::min(out.size(), static_cast<std::size_t>(std::max(0.0, start * rate)));
  last = std::min(out.size(), static_cast<std::size_t>(std::max(0.0, (start + duration) * rate)));
}

}  // namespace

void AddTone(std::vector<float>& out, int rate, const Tone& tone) {
  std::size_t first, last;
  Span(out, rate, tone.start, tone.duration, first, last);
  double phase = 0;
  // A ratio raised to the elapsed share makes equal times cover equal musical intervals: 440 to
  // 880 Hz passes about 622 Hz halfway. fromHz must not be 0.
  double ratio = tone.toHz / tone.fromHz;
  for (std::size_t i = first; i < last; ++i) {
    double t = static_cast<double>(i - first) / rate;
    double hz = tone.fromHz * std::pow(ratio, t / tone.duration);
    // Summing the phase sample by sample keeps the wave continuous while the pitch moves; hz * t
    // would jump ahead during a glide.
    phase += hz / rate;
    double loud = tone.amplitude * std::exp(-tone.decay * t) * EdgeFade(t, tone.duration);
    out[i] += static_cast<float>(loud * Oscillate(tone.wave, phase - std::floor(phase)));
  }
}

void AddNoise(std::vector<float>& out, int rate, const Noise& noise, unsigned seed) {
  std::size_t first, last;
  Span(out, rate, noise.start, noise.duration, first, last);
  // The generator is local and wraps as unsigned arithmetic does, so the same seed gives the same
  // noise on every run.
  unsigned state = seed * 747796405u + 2891336453u;
  double low = 0;
  // The lower limit keeps t / peak from dividing by zero when peakAt is 0.
  double peak = std::max(1e-3, noise.peakAt * noise.duration);
  for (std::size_t i = first; i < last; ++i) {
    double t = static_cast<double>(i - first) / rate;
    state = state * 1664525u + 1013904223u;
    // The top 24 bits become a value in [-1, 1).
    double white = (state >> 8) / 8388608.0 - 1;
    double cutoff = noise.fromCutoffHz + (noise.toCutoffHz - noise.fromCutoffHz) * t / noise.duration;
    // Step of a one-pole low-pass: the share of the gap to the new sample that low closes. A 4000
    // Hz cutoff at 44100 Hz gives about 0.43.
    double k = 1 - std::exp(-kTau * cutoff / rate);
    low += k * (white - low);
    double shape = t < peak ? t / peak : std::max(0.0, 1 - (t - peak) / (noise.duration - peak));
    out[i] += static_cast<float>(noise.amplitude * shape * EdgeFade(t, noise.duration) * low);
  }
}

void Normalize(std::vector<float>& out, float peak) {
  float loudest = 0;
  for (float s : out) loudest = std::max(loudest, std::abs(s));
  // A silent or empty buffer stays as it is, since scaling it would divide by zero.
  if (loudest <= 0) return;
  for (float& s : out) s *= peak / loudest;
}

}  // namespace engine::synth
