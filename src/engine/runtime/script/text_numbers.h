#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// Whole-text number parsing for command lines and scripts: the text must be the number and
// nothing else (no blanks, no trailing characters).
std::optional<double> ParseFiniteNumber(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);
