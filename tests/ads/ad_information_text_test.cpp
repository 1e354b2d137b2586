/*
 * Compares the text built for ad records and status queries character by character, including
 * spaces and line breaks. The status tests move from well-formed answers to missing, mistyped and
 * very deeply nested ones, which must still yield a line of text followed by the raw input.
 */
#include "ads/ad_information_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

struct PrecisionCase {
  const char* precision;
  int headerBidding;
  const char* ending;
};

TEST(AdInformationText, NamesBiddingAndEachPrecision) {
  const PrecisionCase cases[] = {
      {"publisher_defined", 0, "【非竞价】精确度：[后台配置]"},
      {"estimated", 0, "【非竞价】精确度：[HoverAds预估]"},
      {"exact", 1, "【竞价】精确度：[实时竞价],"},
      {"unknown", 1, "【竞价】"},
  };
  // One stream serves all the cases and starts with text in it, so the exact match shows that
  // WriteAdInformation replaces the content instead of appending to it.
  std::ostringstream sb;
  sb << "left over from before";
  for (const PrecisionCase& c : cases) {
    mediation::AdInfo info;
    info.ecpm = 12.5;
    info.revenue = 0.0125;
    info.currency = "USD";
    info.isHeaderBidding = c.headerBidding;
    info.precision = c.precision;
    WriteAdInformation(sb, "b00000000000a1", info);
    EXPECT_EQ(
        sb.str(),
        std::string("[b00000000000a1]\n ECPM:[12.5 USD]\n  [收益：[0.0125 USD] \n ") + c.ending)
        << c.precision;
  }
  EXPECT_EQ(PrecisionHelpLine("exact").substr(0, 1), "\t");
  EXPECT_TRUE(PrecisionHelpLine("exact").ends_with("【exact】"));
}

TEST(AdInformationText, StatusQueryWithAndWithoutAnAdRecord) {
  const std::string none = R"({"isLoading":false,"isReady":false})";
  // No adInfo member, input that is not JSON and an adInfo that is a number all end in the same
  // "No AdInfo" line, followed by the input unchanged.
  EXPECT_EQ(StatusQueryText(none), "False,True[No AdInfo] \n" + none);
  EXPECT_EQ(StatusQueryText("not json"), "False,True[No AdInfo] \nnot json");
  const std::string numberInfo = R"({"adInfo":3})";
  EXPECT_EQ(StatusQueryText(numberInfo), "False,True[No AdInfo] \n" + numberInfo);
  const std::string record = R"({"adunit_id":"unit-7","ecpm":22.5})";
  // The record sits in adInfo as a string of JSON, so dump() escapes it and it has to be parsed a
  // second time; the output shows it unescaped.
  const std::string cached = nlohmann::json{{"isReady", true}, {"adInfo", record}}.dump();
  EXPECT_EQ(StatusQueryText(cached), "False,True[unit-7]\n 【ECPM:22.5】\n " + record);
}

// Found by the fuzzer: a record member of another type used to throw out of the query.
TEST(AdInformationText, StatusQueryTakesARecordMemberOfAnotherTypeAsAbsent) {
  const std::string record = R"({"adunit_id":7,"ecpm":"22.5"})";
  const std::string cached = nlohmann::json{{"isReady", true}, {"adInfo", record}}.dump();
  // The string "22.5" is not converted to a number: the price reads as 0 and the numeric unit id
  // as empty.
  EXPECT_EQ(StatusQueryText(cached), "False,True[]\n 【ECPM:0】\n " + record);
}

// An answer nested without bound is read as no answer, not copied until the stack runs out.
TEST(AdInformationText, StatusQueryTakesARecordNestedWithoutBoundAsNone) {
  // The nesting is tried at both levels. Inside the record it costs only the unit id, and the
  // record is still echoed; as adInfo itself it leaves no record at all.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string record = R"({"adunit_id":)" + deep + "}";
  const std::string cached = nlohmann::json{{"isReady", true}, {"adInfo", record}}.dump();
  EXPECT_EQ(StatusQueryText(cached), "False,True[]\n 【ECPM:0】\n " + record);
  const std::string status = R"({"adInfo":)" + deep + "}";
  EXPECT_EQ(StatusQueryText(status), "False,True[No AdInfo] \n" + status);
}

}  // namespace
