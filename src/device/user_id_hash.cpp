#include "device/user_id_hash.h"

#include <climits>

#include "device/utf16.h"

namespace {

// Wrapping step h = (h * 33) ^ unit.
std::uint32_t Mix(std::uint32_t h, char16_t unit) { return (h * 33u) ^ unit; }

}  // namespace

std::int32_t UserIdStringHash(std::u16string_view text) {
  std::uint32_t h1 = 5381, h2 = 5381;
  for (std::size_t p = 0; p < text.size() && text[p] != 0; p += 2) {
    h1 = Mix(h1, text[p]);
    if (p + 1 >= text.size() || text[p + 1] == 0) break;
    h2 = Mix(h2, text[p + 1]);
  }
  return std::int32_t(h1 + h2 * 1566083941u);
}

std::string UserIdFor(std::int32_t graphicsDeviceID, std::string_view model,
                      std::int32_t subGroupSize) {
  std::string text =
      std::to_string(graphicsDeviceID) + std::string(model) + std::to_string(subGroupSize);
  std::int32_t h = UserIdStringHash(Utf8ToUtf16(text));
  // The absolute value wraps: the least int32 has no positive counterpart and stays as it is.
  std::int32_t magnitude = h == INT32_MIN ? h : h < 0 ? -h : h;
  return std::to_string(magnitude);
}
