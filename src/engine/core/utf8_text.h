#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Whether TEXT is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF. Text from outside is checked with this where it enters.
bool IsUtf8(std::string_view text);

constexpr char32_t kReplacement = 0xFFFD;
// The code point at POS of S, POS moved past it; an ill-formed byte is skipped alone, as
// kReplacement.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos);

}  // namespace engine
