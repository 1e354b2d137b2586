/*
 * Holds a fixed table of short sounds, each made by a function that mixes tones and noise into a
 * buffer, and packs samples as WAV data. A name leads to its table entry, whose length sizes a
 * zeroed buffer; the entry's function fills it, and the result is normalised. Clip() reports that
 * same length, so the engine's idea of when a sound ends matches the samples. The table is the
 * single source of names: a new sound needs only a function and an entry.
 */
#include "engine/audio/sdl/synth/sound_catalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/sdl/synth/tones.h"

namespace engine::synth {
namespace {

using Buffer = std::vector<float>;

// The length is in seconds and fixes the size of the buffer compose receives, so it has to cover
// all the layers.
struct Entry {
  std::string name;
  float length;
  std::function<void(Buffer&)> compose;
};

void Die(Buffer& b) {
  AddNoise(b, kSampleRate, {0, 0.12, 1800, 300, 0.7f, 0.05}, 1);
  AddTone(b, kSampleRate, {0, 0.5, 320, 70, Wave::Square, 0.45f, 5});
}

void Hint(Buffer& b) {
  AddTone(b, kSampleRate, {0, 0.14, 660, 660, Wave::Sine, 0.5f, 6});
  AddTone(b, kSampleRate, {0.12, 0.18, 880, 880, Wave::Sine, 0.5f, 10});
}

void Point(Buffer& b) {
  AddTone(b, kSampleRate, {0, 0.08, 988, 988, Wave::Square, 0.45f, 0});
  AddTone(b, kSampleRate, {0.08, 0.32, 1319, 1319, Wave::Square, 0.45f, 9});
}

void Swoosh(Buffer& b) {
  AddNoise(b, kSampleRate, {0, 0.32, 600, 5000, 0.9f, 0.45}, 2);
}

void Swing(Buffer& b) {
  AddNoise(b, kSampleRate, {0, 0.25, 3000, 400, 0.8f, 0.1}, 3);
  AddTone(b, kSampleRate, {0, 0.25, 220, 110, Wave::Triangle, 0.5f, 12});
}

void Jump(Buffer& b) {
  AddTone(b, kSampleRate, {0, 0.22, 300, 820, Wave::Square, 0.5f, 6});
}

const std::vector<Entry>& Entries() {
  // Built on first use and not changed afterwards, so pointers from FindEntry stay valid.
  static const std::vector<Entry> entries = {
      {"die", 0.5f, Die},       {"hint", 0.3f, Hint},    {"point", 0.4f, Point},
      {"swoosh", 0.32f, Swoosh}, {"swing", 0.25f, Swing}, {"jump", 0.22f, Jump},
  };
  return entries;
}

const Entry* FindEntry(std::string_view name) {
  for (const Entry& e : Entries()) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

// Writes the lowest byte first whatever the machine's own order: 16 in 4 bytes becomes 10 00 00 00
// in hex.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Takes exactly four characters, without the terminator; this is why "fmt " carries a space.
void PutText(std::vector<std::uint8_t>& out, const char* four) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(four[i]));
}

}  // namespace

const std::vector<std::string>& SoundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Entry& e : Entries()) all.push_back(e.name);
    return all;
  }();
  return names;
}

std::optional<AudioClip> Clip(std::string_view name) {
  const Entry* e = FindEntry(name);
  return e ? std::optional(AudioClip{e->name, e->length}) : std::nullopt;
}

std::optional<std::vector<float>> Synthesize(std::string_view name) {
  const Entry* e = FindEntry(name);
  if (!e) return std::nullopt;
  // Rounded, because a float length such as 0.32 may lie slightly below its decimal value and
  // truncation could lose a sample.
  Buffer samples(static_cast<std::size_t>(std::lround(e->length * kSampleRate)), 0.0f);
  e->compose(samples);
  // Comes after compose, when all layers have been added to the buffer.
  Normalize(samples, 0.8f);
  return samples;
}

std::vector<std::uint8_t> EncodeWav(const std::vector<float>& samples, int rate) {
  // Two bytes a sample: 100 samples make 200 data bytes and 244 in all with the header.
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> wav;
  wav.reserve(44 + dataBytes);
  PutText(wav, "RIFF");
  // The RIFF size leaves out its own first 8 bytes, hence 36 rather than 44; 200 data bytes give
  // 236.
  PutLittleEndian(wav, 36 + dataBytes, 4);
  PutText(wav, "WAVE");
  PutText(wav, "fmt ");
  PutLittleEndian(wav, 16, 4);                            // format chunk size
  PutLittleEndian(wav, 1, 2);                             // PCM
  PutLittleEndian(wav, 1, 2);                             // mono
  PutLittleEndian(wav, static_cast<std::uint32_t>(rate), 4);
  PutLittleEndian(wav, static_cast<std::uint32_t>(rate) * 2, 4);  // bytes a second
  PutLittleEndian(wav, 2, 2);                             // bytes a frame
  PutLittleEndian(wav, 16, 2);                            // bits a sample
  PutText(wav, "data");
  PutLittleEndian(wav, dataBytes, 4);
  for (float s : samples) {
    // Clamping keeps the product within 16 bits; 0.5 becomes 16384 and -1 becomes -32767.
    auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    // Going through the unsigned type keeps the two's complement bits, so -1 is written as FF FF.
    PutLittleEndian(wav, static_cast<std::uint16_t>(v), 2);
  }
  return wav;
}

}  // namespace engine::synth
