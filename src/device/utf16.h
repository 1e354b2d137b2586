#pragma once
#include <string>
#include <string_view>

// UTF-8 and UTF-16 text. A byte or unit that is not part of a well-formed sequence becomes
// U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
