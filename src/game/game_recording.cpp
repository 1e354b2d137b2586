/*
 * Turns a GameRecording into one line of text and back. Encode writes ten fields parted by spaces,
 * with commas between list items and a dash for an empty list. Decode reads them in the same order
 * and refuses the whole text at the first part that does not parse or is out of range. Steps are
 * stored as runs and events as distances from the previous event, so both depend on order.
 */
#include "game/game_recording.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>
#include <type_traits>

namespace {

constexpr const char* kMagic = "hbr1";
// Also the ceiling to which ParseEvent clamps a bird number.
constexpr int kMaxPlayers = 64;
constexpr double kMaxStep = 60;                 // game seconds one frame may take
constexpr std::uint64_t kMaxFrames = 1u << 30;  // about six months at 60 frames a second

template <class To, class From>
To BitsAs(From from) {  // std::bit_cast, which the web build's library lacks
  // The copy is byte for byte, so both types must have the same size.
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// A float's bits as fixed-width hexadecimal, so that it reads back exactly.
template <class Float>
std::string Hex(Float value) {
  using Bits = std::conditional_t<sizeof(Float) == 8, std::uint64_t, std::uint32_t>;
  constexpr std::size_t kWidth = 2 * sizeof(Float);
  char text[kWidth];
  // Two digits per byte are enough for any value, so the conversion cannot run out of room. It
  // writes no leading zeros: 0.0f comes out as "0" and is padded below to "00000000".
  auto [end, ec] = std::to_chars(text, text + kWidth, BitsAs<Bits>(value), 16);
  (void)ec;
  const std::string digits(text, end);
  return std::string(kWidth - digits.size(), '0') + digits;
}

template <class T>
bool Number(std::string_view text, T& out, int base = 10) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  // The whole text must be used up: "12x", an empty part and a number too large for T all fail.
  return ec == std::errc{} && end == text.data() + text.size();
}

template <class Float>
bool HexFloat(std::string_view text, Float& out) {
  std::conditional_t<sizeof(Float) == 8, std::uint64_t, std::uint32_t> bits = 0;
  // The exact width is required, as Hex writes it. Bit patterns of infinity or NaN are refused
  // below, so they never reach the clock or positions.
  if (text.size() != 2 * sizeof(Float) || !Number(text, bits, 16)) return false;
  out = BitsAs<Float>(bits);
  return std::isfinite(out);
}

// The parts are views into text, which must outlive them. A dash gives no parts, but an empty text
// gives one empty part, which the number parsers refuse.
std::vector<std::string_view> Split(std::string_view text, char by) {
  std::vector<std::string_view> parts;
  if (text == "-") return parts;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(by, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

template <class T, class Each>
std::string Join(const std::vector<T>& items, Each each) {
  if (items.empty()) return "-";
  std::string out;
  // Items are visited in order, which the event encoder in Encode relies on.
  for (const T& item : items) out += (out.empty() ? "" : ",") + each(item);
  return out;
}

// A lane: "PHASE" then ":X/Y/SHOWN" for each piece under way.
std::string EncodeLane(const GameRecording::Lane& lane) {
  std::string out = Hex(lane.secondsToSpawn);
  for (const ZhuZiController::Mover& m : lane.movers) {
    out += ":" + Hex(m.x) + "/" + Hex(m.y) + "/" + std::to_string(m.shownChildren);
  }
  return out;
}

bool ParseLane(std::string_view text, GameRecording::Lane& lane) {
  std::vector<std::string_view> parts = Split(text, ':');
  // The clock phase is required; a lane without pieces is the phase alone.
  if (parts.empty() || !HexFloat(parts[0], lane.secondsToSpawn)) return false;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::vector<std::string_view> values = Split(parts[i], '/');
    ZhuZiController::Mover& m = lane.movers.emplace_back();
    if (values.size() != 3 || !HexFloat(values[0], m.x) || !HexFloat(values[1], m.y) ||
        !Number(values[2], m.shownChildren)) {
      return false;
    }
  }
  return true;
}

bool ParseStep(std::string_view text, GameRecording::StepRun& run) {
  const std::size_t star = text.find('*');
  // A run of 0 frames is refused because playback counts a frame before comparing with the run's
  // length and would not leave such a run at its end.
  return star != std::string_view::npos && HexFloat(text.substr(0, star), run.step) &&
         run.step >= 0 && run.step <= kMaxStep && Number(text.substr(star + 1), run.frames) &&
         run.frames > 0;
}

bool ParseEvent(std::string_view text, std::uint32_t& frame, GameRecording::Event& event) {
  const std::size_t kindAt = text.find_first_of("fuc");
  std::uint32_t after = 0;
  std::uint64_t argument = 0;
  // The sum is made in 64 bits, so a huge distance is caught instead of wrapping round to a small
  // frame number.
  if (kindAt == std::string_view::npos || !Number(text.substr(0, kindAt), after) ||
      !Number(text.substr(kindAt + 1), argument) || frame + std::uint64_t{after} > kMaxFrames) {
    return false;
  }
  // The distance adds to the running frame: after an event in frame 30, a distance of 12 puts this
  // one in frame 42.
  frame += after;
  event = {frame, static_cast<GameRecording::Event::Kind>(text[kindAt]), 0, 0};
  if (event.kind == GameRecording::Event::Kind::Continue) {
    event.draws = argument;
  } else {
    // Clamping keeps the cast to int in range. Since players is at most kMaxPlayers, a clamped
    // number still fails Decode's check against the player count.
    event.bird = static_cast<int>(std::min<std::uint64_t>(argument, kMaxPlayers));
  }
  return true;
}

}  // namespace

std::uint32_t GameRecording::frames() const {
  std::uint64_t total = 0;
  for (const StepRun& run : steps) total += run.frames;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(total, kMaxFrames));
}

void GameRecording::AddStep(double step) {
  // Only the last run is compared, and exactly, so order and values are kept: steps 0.5, 0.5,
  // 0.25, 0.5 become runs of 2, 1 and 1 frames.
  if (!steps.empty() && steps.back().step == step) {
    ++steps.back().frames;
  } else {
    steps.push_back({step, 1});
  }
}

std::string GameRecording::Encode() const {
  std::uint32_t last = 0;
  std::ostringstream out;
  out << kMagic << ' ' << random.seed << ' ' << random.draws << ' ' << players << ' '
      << Hex(fixedAccumulator) << ' ' << Join(lanes, EncodeLane) << ' ' << score << ' '
      << Join(playerScores, [](int s) { return std::to_string(s); }) << ' '
      << Join(steps, [](const StepRun& r) { return Hex(r.step) + "*" + std::to_string(r.frames); })
      << ' ' << Join(events, [&last](const Event& e) {
           // Events must be in frame order, or this unsigned difference would wrap. Frames 5, 5
           // and 12 are written as 5, 0 and 7.
           const std::uint32_t after = e.frame - last;
           last = e.frame;
           const std::uint64_t argument = e.kind == Event::Kind::Continue ? e.draws : e.bird;
           return std::to_string(after) + static_cast<char>(e.kind) + std::to_string(argument);
         });
  return out.str();
}

std::optional<GameRecording> GameRecording::Decode(const std::string& text, std::string& problem) {
  // Set up front so that every early return carries it; cleared only on success.
  problem = "not a recording of a game";
  const std::vector<std::string_view> fields = Split(text, ' ');
  if (fields.size() != 10 || fields[0] != kMagic) return std::nullopt;
  GameRecording r;
  if (!Number(fields[1], r.random.seed) || !Number(fields[2], r.random.draws) ||
      r.random.draws > kMaxRewinds || !Number(fields[3], r.players) || r.players < 1 ||
      r.players > kMaxPlayers || !HexFloat(fields[4], r.fixedAccumulator) ||
      !Number(fields[6], r.score)) {
    return std::nullopt;
  }
  for (std::string_view s : Split(fields[5], ',')) {
    if (!ParseLane(s, r.lanes.emplace_back())) return std::nullopt;
  }
  for (std::string_view s : Split(fields[7], ',')) {
    if (!Number(s, r.playerScores.emplace_back())) return std::nullopt;
  }
  // One score per player, since playerScores is indexed by player.
  if (r.playerScores.size() != static_cast<std::size_t>(r.players)) return std::nullopt;
  std::uint64_t total = 0;
  for (std::string_view s : Split(fields[8], ',')) {
    // The total is checked after each run, so it stays far below the 64-bit limit however many
    // runs follow.
    if (!ParseStep(s, r.steps.emplace_back()) || (total += r.steps.back().frames) > kMaxFrames)
      return std::nullopt;
  }
  std::uint32_t frame = 0;
  std::uint64_t rewinds = r.random.draws;  // each restore draws its way there from the seed
  for (std::string_view s : Split(fields[9], ',')) {
    // An event past the last recorded frame is refused. The draws of all restores share one limit,
    // and rewinds never exceeds it, so the subtraction cannot wrap: with a limit of 100 and 60
    // used, a continue at 40 passes and one at 41 does not.
    if (!ParseEvent(s, frame, r.events.emplace_back()) || frame > total ||
        r.events.back().bird >= r.players || r.events.back().draws > kMaxRewinds - rewinds) {
      return std::nullopt;
    }
    rewinds += r.events.back().draws;
  }
  problem.clear();
  return r;
}
