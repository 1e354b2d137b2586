/*
 * Converts text between UTF-8 and UTF-16 by way of single code points. Decoding always moves
 * forward by at least one byte or unit, so malformed input cannot stall the loops, and each piece
 * that fits no sequence yields one U+FFFD.
 */
#include "device/utf16.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at pos and moves past it; an ill-formed byte is skipped alone.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
  unsigned char lead = s[pos++];
  if (lead < 0x80) return lead;
  int extra = lead >= 0xC2 && lead <= 0xDF   ? 1
              : lead >= 0xE0 && lead <= 0xEF ? 2
              : lead >= 0xF0 && lead <= 0xF4 ? 3
                                             : -1;
  if (extra < 0 || pos + extra > s.size()) return kReplacement;
  // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three following
  // bytes.
  char32_t code = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    unsigned char next = s[pos + i];
    // pos is still just after the lead here, so the byte that broke the sequence is decoded
    // afresh.
    if ((next & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (next & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, surrogates and values past U+10FFFF. E0 80 80 decodes to 0, below the
  // 0x800 that three bytes require.
  if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return kReplacement;
  pos += extra;
  return code;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(char(code));
  } else if (code < 0x800) {
    out.push_back(char(0xC0 | code >> 6));
    out.push_back(char(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(char(0xE0 | code >> 12));
    out.push_back(char(0x80 | (code >> 6 & 0x3F)));
    out.push_back(char(0x80 | (code & 0x3F)));
  } else {
    out.push_back(char(0xF0 | code >> 18));
    out.push_back(char(0x80 | (code >> 12 & 0x3F)));
    out.push_back(char(0x80 | (code >> 6 & 0x3F)));
    out.push_back(char(0x80 | (code & 0x3F)));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t code = DecodeUtf8(utf8, pos);
    if (code < 0x10000) {
      out.push_back(char16_t(code));
    } else {
      // U+1F600 leaves 0xF600 after the subtraction, giving the pair D83D DE00.
      out.push_back(char16_t(0xD800 + ((code - 0x10000) >> 10)));
      out.push_back(char16_t(0xDC00 + ((code - 0x10000) & 0x3FF)));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    bool high = unit >= 0xD800 && unit < 0xDC00;
    if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
      // The increment consumes the low surrogate, so the loop does not visit it again.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[++i] - 0xDC00));
    } else {
      AppendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? kReplacement : unit);
    }
  }
  return out;
}
