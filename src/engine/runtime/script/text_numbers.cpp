/*
 * Parses numbers that must fill the whole text and gives nullopt otherwise. A leading plus is
 * removed first; whole numbers then go through std::from_chars and decimals through
 * engine::ParseDecimal.
 */
#include "engine/runtime/script/text_numbers.h"

#include <charconv>

#include "engine/core/decimal_text.h"

namespace {

// text without its leading plus sign, which neither parser takes; nothing for "+" or "+-".
std::optional<std::string_view> Unsigned(std::string_view text) {
  if (text.empty() || text.front() != '+') return text;
  text.remove_prefix(1);
  // Without the test for a minus, "+-5" would lose its plus and be read as -5.
  if (text.empty() || text.front() == '-') return std::nullopt;
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  std::optional<std::string_view> unsigned_text = Unsigned(text);
  if (!unsigned_text || unsigned_text->empty()) return std::nullopt;
  std::string_view digits = *unsigned_text;
  T value{};
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character it cannot use: "12x" leaves end at the x and is
  // refused, as is a value too large for T.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<double> ParseFiniteNumber(std::string_view text) {
  std::optional<std::string_view> digits = Unsigned(text);
  return digits ? engine::ParseDecimal(*digits) : std::nullopt;
}

std::optional<long long> ParseInteger(std::string_view text) { return ParseWhole<long long>(text); }

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
  return ParseWhole<std::uint64_t>(text);
}
