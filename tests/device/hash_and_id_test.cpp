/*
 * Pins the arithmetic behind two identifiers, and the conversions and digests around them, to
 * fixed values. UserIdStringHash works on UTF-16 units; UserIdFor joins its arguments into one
 * text, hashes it and writes the absolute value in decimal. The other tests hold the UTF-8 and
 * UTF-16 conversions, SHA-256 with its HMAC, and the identifier derived from a machine id. The
 * expected values are the contract: a change that needs new ones gives the same device another id.
 */
#include <gtest/gtest.h>

#include "device/user_id_hash.h"
#include "device/utf16.h"
#include "engine/platform/device_info.h"
#include "engine/platform/sha256.h"

namespace {

std::string Hex(const engine::Sha256Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  // The high half of the byte goes first: 0xe3 gives kHex[14] and kHex[3], "e3".
  for (auto byte : digest) text += {kHex[byte >> 4], kHex[byte & 15]};
  return text;
}

TEST(UserIdStringHash, MatchesFixedVectors) {
  struct Case {
    std::u16string text;
    std::int32_t hash;
  };
  // The texts with a zero unit pass their length, 5, because building from the bare literal would
  // stop at the zero and leave just "ab" or "abc".
  const Case cases[] = {
      {u"", 371857150},
      {u"a", 372029373},  // odd length: the second half never moves
      {u"ab", 1093630535},
      {u"abc", 1099313834},
      {u"Pixel 7", -1394884701},  // wraps to negative
      {u"中文", 1842450162},
      {u"😀", 1126268081},                          // a surrogate pair is two units
      {std::u16string(u"ab\0cd", 5), 1093630535},  // a unit 0 ends the text ...
      {std::u16string(u"abc\0e", 5), 1099313834},  // ... at an odd place too
  };
  for (const Case& c : cases) EXPECT_EQ(UserIdStringHash(c.text), c.hash);
}

TEST(UserIdFor, JoinsTheNumbersAndModelAndTakesTheWrappingAbsoluteValue) {
  // The parts are joined in argument order with no separator, as the joined texts of the next test
  // spell out: 0, "Mi 11" and 64 give "0Mi 1164".
  EXPECT_EQ(UserIdFor(0, "vm", 0), "1266432647");
  EXPECT_EQ(UserIdFor(-1, "Pixel 7", 32), "1127636000");
  EXPECT_EQ(UserIdFor(7298, "Box", 0), "1367041153");
  EXPECT_EQ(UserIdFor(0, "", 0), "98844766");
  // "0RCV25RVAYWMB0" hashes to the least int32, whose absolute value stays negative.
  EXPECT_EQ(UserIdFor(0, "RCV25RVAYWMB", 0), "-2147483648");
}

TEST(UserIdFor, ANegativeHashGivesItsMagnitude) {
  struct Case {
    std::string_view model;
    std::int32_t subGroupSize;
    std::u16string joined;
    std::int32_t hash;
    const char* id;
  };
  const Case cases[] = {
      {"SM-G991B", 0, u"0SM-G991B0", -1336712461, "1336712461"},
      {"Mi 11", 64, u"0Mi 1164", -6223492, "6223492"},
  };
  for (const Case& c : cases) {
    // The hash is asserted first, so a failure tells a wrong hash from a wrong absolute value.
    ASSERT_EQ(UserIdStringHash(c.joined), c.hash) << c.model;
    EXPECT_EQ(UserIdFor(0, c.model, c.subGroupSize), c.id) << c.model;
  }
}

TEST(Utf16, ConvertsBothWaysAndReplacesIllFormedText) {
  EXPECT_EQ(Utf8ToUtf16("aé中😀"), u"aé中😀");
  EXPECT_EQ(Utf16ToUtf8(u"aé中😀"), "aé中😀");
  // The literal is split because a hex escape takes every hex digit after it, the b included.
  EXPECT_EQ(Utf8ToUtf16("a\xff"
                        "b"),
            u"a\uFFFDb");
  // These are the first two bytes of a three-byte character; each gives its own replacement.
  EXPECT_EQ(Utf8ToUtf16("\xe4\xb8"), u"\uFFFD\uFFFD");            // cut short
  EXPECT_EQ(Utf8ToUtf16("\xc0\xaf"), u"\uFFFD\uFFFD");            // overlong
  // The bits decode to 0xD000 + 0x800 = 0xD800, which UTF-8 may not encode.
  EXPECT_EQ(Utf8ToUtf16("\xed\xa0\x80"), u"\uFFFD\uFFFD\uFFFD");  // a surrogate
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xef\xbf\xbd");
}

TEST(Sha256, MatchesPublishedVectors) {
  EXPECT_EQ(Hex(engine::Sha256("")),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Hex(engine::Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // At 56 bytes the message leaves no room in a 64-byte block for the padding and length, so a
  // second block is needed.
  EXPECT_EQ(Hex(engine::Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(Hex(engine::HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(Hex(engine::HmacSha256(std::string(131, '\xaa'),
                                   "Test Using Larger Than Block-Size Key - Hash Key First")),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(AppSpecificIdentifier, DerivesTheGamesIdFromTheMachineId) {
  using engine::DeviceInfo;
  EXPECT_EQ(DeviceInfo::AppSpecificIdentifier("3d1219c7c4c5404aaa1f6d2a48adfda4"),
            "bf4cadd4324a441b809c8ac8c1fd237e");
  EXPECT_EQ(DeviceInfo::AppSpecificIdentifier("0123456789abcdef0123456789ABCDEF"),
            "dc3b1ded528042798e0763d226d571dd");
  // A refused id gives an empty string, not an error: one entry here has 31 digits, another ends
  // in g.
  for (const char* bad : {"", "3d1219c7c4c5404aaa1f6d2a48adfda", "3d1219c7c4c5404aaa1f6d2a48adfdag",
                          "00000000000000000000000000000000"})
    EXPECT_EQ(DeviceInfo::AppSpecificIdentifier(bad), "") << bad;
}

}  // namespace
