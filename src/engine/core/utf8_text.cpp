#include "engine/core/utf8_text.h"

namespace engine {
namespace {

// The length of the sequence that LEAD starts and the range its second byte must lie in
// (narrower than 0x80..0xBF where that keeps out overlong forms, surrogates and code points
// above U+10FFFF); 0 for a byte that starts no sequence.
struct Lead {
  int length;
  unsigned char low, high;
};

Lead LeadOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

}  // namespace

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const Lead lead = LeadOf(static_cast<unsigned char>(text[i]));
    if (lead.length == 0 || text.size() - i < static_cast<std::size_t>(lead.length)) return false;
    if (lead.length > 1) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      if (second < lead.low || second > lead.high) return false;
      for (int k = 2; k < lead.length; ++k) {
        if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return false;
      }
    }
    i += static_cast<std::size_t>(lead.length);
  }
  return true;
}

char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
  unsigned char lead = s[pos++];
  if (lead < 0x80) return lead;
  int extra = lead >= 0xC2 && lead <= 0xDF   ? 1
              : lead >= 0xE0 && lead <= 0xEF ? 2
              : lead >= 0xF0 && lead <= 0xF4 ? 3
                                             : -1;
  if (extra < 0 || pos + extra > s.size()) return kReplacement;
  char32_t code = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    unsigned char next = s[pos + i];
    if ((next & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (next & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kReplacement;
  pos += extra;
  return code;
}

}  // namespace engine
