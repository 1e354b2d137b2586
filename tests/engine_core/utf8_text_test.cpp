/*
 * Runs engine::IsUtf8 over a table of well-formed and malformed byte strings and compares each
 * answer with the expected one.
 */
#include "engine/core/utf8_text.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Text, TellsWellFormedTextFromEveryKindOfBadSequence) {
  struct Case {
    const char* name;
    // Carries its own length, so the case with a NUL inside keeps all three bytes.
    std::string text;
    bool utf8;
  };
  // Some cases sit on either side of a limit: f4 8f bf bf decodes to U+10FFFF and passes, while f4
  // 90 80 80 would be U+110000 and fails.
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII", "b0123456789abc", true},
      {"two, three and four bytes", "é中😀", true},
      {"the last code point", "\xf4\x8f\xbf\xbf", true},
      {"just below the surrogates", "\xed\x9f\xbf", true},
      {"a NUL byte", std::string("a\0b", 3), true},
      {"a stray continuation byte", "a\x80", false},
      {"a lead byte at the end", "a\xc3", false},
      {"a cut three-byte sequence", "\xe4\xb8", false},
      {"an overlong slash", "\xc0\xaf", false},
      {"an overlong three-byte form", "\xe0\x80\xaf", false},
      {"an overlong four-byte form", "\xf0\x80\x80\xaf", false},
      {"a surrogate", "\xed\xa0\x80", false},
      {"above U+10FFFF", "\xf4\x90\x80\x80", false},
      {"a byte no sequence starts with", "\xff", false},
      {"a lead byte then ASCII", "\xe4x\xad", false},
  };
  // EXPECT lets the loop go on after a mismatch, so one run names every failing case.
  for (const Case& c : cases) EXPECT_EQ(engine::IsUtf8(c.text), c.utf8) << c.name;
}

}  // namespace
