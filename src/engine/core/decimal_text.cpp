/*
 * Converts numbers to text and back with the C library. Writing tries growing precisions until the
 * text reads back as the same value; reading filters the characters first, because strtod accepts
 * more forms than are wanted here.
 */
#include "engine/core/decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The first precision whose text reads back through readBack as value.
template <class T, class ReadBack>
std::string Shortest(T value, int maxDigits, ReadBack readBack) {
  char buffer[320];  // room for any "%g" text, as the compiler counts it
  // NaN never equals itself, so the search below could not match it.
  if (!std::isfinite(value)) {
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
  }
  // The last precision needs no check: 17 significant digits for a double and 9 for a float always
  // read back exactly. 0.1f already stops at one digit.
  for (int digits = 1; digits < maxDigits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (readBack(buffer) == value) return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.*g", maxDigits, static_cast<double>(value));
  return buffer;
}

// Keeps out the blanks, hex, "inf" and "nan" that strtod would take.
bool IsDecimalCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
}

}  // namespace

std::string ShortestDecimal(double value) {
  return Shortest(value, 17, [](const char* text) { return std::strtod(text, nullptr); });
}

std::string ShortestDecimal(float value) {
  return Shortest(value, 9, [](const char* text) { return std::strtof(text, nullptr); });
}

std::optional<double> ParseDecimal(std::string_view text) {
  // The character filter lets '+' through for exponents such as "1e+21", so a leading one is
  // refused here.
  if (text.empty() || text.front() == '+') return std::nullopt;
  for (char c : text) {
    if (!IsDecimalCharacter(c)) return std::nullopt;
  }
  std::string copy(text);  // strtod wants a terminated text
  char* end = nullptr;
  double value = std::strtod(copy.c_str(), &end);
  // Stopping early means leftover characters, as in "1-2"; a number too large, such as "1e999",
  // comes back infinite.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
