#pragma once
#include <string_view>

namespace engine {

// Whether TEXT is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF. Text from outside is checked with this where it enters.
bool IsUtf8(std::string_view text);

}  // namespace engine
