/*
 * Checks both directions between numbers and decimal text. ShortestDecimal must give the fewest
 * digits that read back to the same value, and ParseDecimal must take the whole text as one finite
 * number or give nothing.
 */
#include "engine/core/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::ParseDecimal;
using engine::ShortestDecimal;

TEST(DecimalTextTest, ShortestTextReadsBackExactly) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c :
       {Case{0.1, "0.1"}, Case{-2.5, "-2.5"}, Case{1e21, "1e+21"}, Case{12.0, "12"},
        Case{0.0185, "0.0185"}, Case{1.0 / 3, "0.3333333333333333"}, Case{-0.0, "-0"}}) {
    EXPECT_EQ(ShortestDecimal(c.value), c.text);
  }
  // The float overload matters: widened to double, 0.1f would need 0.10000000149011612.
  EXPECT_EQ(ShortestDecimal(0.1f), "0.1");
  // 16777217 is 2^24 + 1, which a float cannot hold; the literal itself already rounds to
  // 16777216.
  EXPECT_EQ(ShortestDecimal(16777217.0f), "16777216");
  for (float f : {3.14159274f, 1e-30f, std::numeric_limits<float>::max(), 7.0e-45f}) {
    EXPECT_EQ(std::strtof(ShortestDecimal(f).c_str(), nullptr), f) << f;
  }
  EXPECT_EQ(ShortestDecimal(std::numeric_limits<double>::infinity()), "inf");
}

TEST(DecimalTextTest, ParsesOnlyAWholeFiniteDecimal) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case& c : {Case{"1.5", 1.5}, Case{"-0.25", -0.25}, Case{"3e2", 300},
                        Case{"1E-2", 0.01}, Case{".5", 0.5}, Case{"7.", 7}, Case{"1e+3", 1000}}) {
    std::optional<double> parsed = ParseDecimal(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.value) << c.text;
  }
  for (const char* bad :
       {"", "+1", " 1", "1 ", "1e", "0x10", "inf", "nan", "1e999", ".", "-", "1-2", "1,5", "--1"}) {
    EXPECT_FALSE(ParseDecimal(bad)) << bad;
  }
}
