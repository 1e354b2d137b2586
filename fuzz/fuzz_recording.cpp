// A game's recording, from a --replay file or the store's best game: text that is no recording
// is refused with a problem; one that is taken comes out the same through its own text, keeps
// its events in frame order within its frames and players, and asks no more random draws to
// restore than a playback may take.
#include <cstdlib>
#include <string>

#include "game/game_recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::optional<GameRecording> r = GameRecording::Decode(text, problem);
  if (r.has_value() == !problem.empty()) std::abort();
  if (!r) return 0;
  std::optional<GameRecording> again = GameRecording::Decode(r->Encode(), problem);
  if (!again || *again != *r) std::abort();
  std::uint64_t rewinds = r->random.draws;
  std::uint32_t frame = 0;
  for (const GameRecording::Event& e : r->events) {
    if (e.frame < frame || e.frame > r->frames() || e.bird < 0 || e.bird >= r->players) std::abort();
    frame = e.frame;
    rewinds += e.draws;
  }
  if (rewinds > GameRecording::kMaxRewinds) std::abort();
  return 0;
}
