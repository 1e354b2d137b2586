#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decimal text of floating-point numbers through the C library, so that every standard
// library gives the same text (in the "C" locale: '.' as the decimal point).

// The shortest "%g" text that reads back as exactly value ("0.1" for 0.1f, "1e+21", "-0").
std::string ShortestDecimal(double value);
std::string ShortestDecimal(float value);

// The whole of text as a finite decimal number: an optional '-', digits with an optional
// point, an optional exponent. Nothing for anything else (blanks, '+', hex, inf, nan, junk).
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace engine
