// Which strata a reply may carry: 1 (a primary server) to 15 are a server's time; 0 is a
// kiss-o'-death and 16 or more an unsynchronised server, both refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "timekeeping/fake_ntp_server.h"
#include "timekeeping/save_time.h"
#include "timekeeping/time_test_support.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

const std::uint32_t kMarch19 = NtpSeconds(2024, 3, 19, 7, 49, 4);

class StratumTest : public TimeTest {};

// The first entry answers with the stratum under test at 07:49:04; the second, a sane server,
// a minute later. An accepted reply ends the pool at the first entry.
TEST_F(StratumTest, RepliesOfStratumOneToFifteenAreTakenZeroAndSixteenOnAreRefused) {
  const struct {
    std::uint8_t stratum;
    bool accepted;
  } cases[] = {{1, true},  {2, true},   {14, true},  {15, true},
               {0, false}, {16, false}, {17, false}, {255, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("stratum " + std::to_string(c.stratum));
    LogCapture lines;
    FakeReply reply{kMarch19, 0};
    reply.stratum = c.stratum;
    reply.refId = "RATE";
    FakeNtpServer tested(reply);
    FakeNtpServer sane({kMarch19 + 60, 0});
    UseServers({tested.Entry(), sane.Entry()});

    const std::string time = Text(SaveTime::GetNetworkTimePool());
    if (c.accepted) {
      EXPECT_EQ(time, "2024-03-19 07:49:04.000");
      EXPECT_THAT(lines.Lines(), ElementsAre("获取网络时间：3/19/2024 7:49:04 AM"));
      EXPECT_EQ(sane.Requests(), 0);
    } else {
      EXPECT_EQ(time, "2024-03-19 07:50:04.000");
      ASSERT_EQ(lines.Lines().size(), 2u);
      EXPECT_THAT(lines.Lines()[0], StartsWith("获取网络时间失败: "));
      EXPECT_THAT(lines.Lines()[0],
                  HasSubstr(c.stratum == 0 ? "kiss-o'-death from the server, code RATE"
                                           : "stratum " + std::to_string(c.stratum)));
      EXPECT_EQ(lines.Lines()[1], "获取网络时间：3/19/2024 7:50:04 AM");
    }
  }
}

}  // namespace
